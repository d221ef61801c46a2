#pragma once

// Animates a value read and written through a getter/setter pair. Works for any type with
// a + b, a - b and a * float (float, Vector2, Vector3, Color); int rounds each step's value
// to the nearest whole number, halves to even.

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/tween/Tweener.h"

namespace engine {

template <class T>
class PropertyTweener : public Tweener {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  PropertyTweener(Getter getter, Setter setter, T end)
      : _getter(std::move(getter)), _setter(std::move(setter)), _end(std::move(end)) {}

  void Begin(bool relative) override {
    if (_turnedAround) return;
    _start = _getter();
    if (relative) _end = _start + _end;
  }

  void MakeFrom(bool relative) override {
    T current = _getter();
    _start = relative ? current + _end : _end;
    _end = current;
    _turnedAround = true;
    _setter(_start);
  }

  void Apply(float progress, int increments) override {
    _setter(ValueAt(progress + static_cast<float>(increments), progress));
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
  Getter _getter;
  Setter _setter;
  T _start{};
  T _end;
  bool _turnedAround = false;
};

}  // namespace engine
