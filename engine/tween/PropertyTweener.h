#pragma once

// Animates a value read and written through an accessor: a getter/setter pair of functions
// (FunctionAccess), or plain getter and setter objects on a target held by handle (TargetAccess
// in TargetTweens.h). Works for any type with a + b, a - b and a * float (float, Vector2, Vector3,
// Color); int rounds each step's value to the nearest whole number, halves to even.

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/tween/Tweener.h"

namespace engine {

// The value behind a getter and a setter of any kind.
template <class T>
struct FunctionAccess {
  std::function<T()> get;
  std::function<void(const T&)> set;

  T Read() const { return get(); }
  void Write(const T& value) const { set(value); }
};

template <class T, class Access = FunctionAccess<T>>
class PropertyTweener : public Tweener {
 public:
  PropertyTweener(Access access, T end) : _access(std::move(access)), _end(std::move(end)) {}

  void Begin(bool relative) override {
    if (_turnedAround) return;
    _start = _access.Read();
    if (relative) _end = _start + _end;
  }

  void MakeFrom(bool relative) override {
    T current = _access.Read();
    _start = relative ? current + _end : _end;
    _end = current;
    _turnedAround = true;
    _access.Write(_start);
  }

  void Apply(float progress, int increments) override {
    _access.Write(ValueAt(progress + static_cast<float>(increments), progress));
  }

 protected:
  // The value at `t`, this loop's `progress` plus the increments done; a path that is no straight
  // line (a jump) overrides it.
  virtual T ValueAt(float t, float /*progress*/) const {
    if constexpr (std::is_same_v<T, int>) {
      return Mathf::RoundToInt(static_cast<float>(_start) + static_cast<float>(_end - _start) * t);
    } else {
      return _start + (_end - _start) * t;
    }
  }

 private:
  Access _access;
  T _start{};
  T _end;
  bool _turnedAround = false;
};

}  // namespace engine
