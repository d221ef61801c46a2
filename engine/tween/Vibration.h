#pragma once

// Shakes and punches: a path of offsets at equal steps through the tween, starting and ending at
// zero, joined by straight lines, added to the value the tween started from. `vibrato` is the
// number of swings per second. Shakes draw their directions from the engine's Random when they
// are made, so a seeded run repeats exactly.

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"

namespace engine {

class VibrationPath {
 public:
  // Each swing heads back roughly the way the last came, turned by up to `randomness` degrees
  // (0: straight back and forth; 180: anywhere). A direction's reach on each axis is that axis
  // of `strength`; with `fadeOut` the reach shrinks steadily to nothing at the end.
  static VibrationPath Shake(float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut);
  // Out by `amount`, then back and forth around the start with shrinking reach; the swings
  // that pass the start go `elasticity` (0..1) as far as the ones towards `amount`.
  static VibrationPath Punch(const Vector3& amount, float duration, int vibrato, float elasticity);

  // The offset at progress 0..1 through the tween.
  Vector3 At(float progress) const;
  const std::vector<Vector3>& points() const { return _points; }

 private:
  std::vector<Vector3> _points;
};

// Drives a value along a vibration path: positions and scales add the offset (rounded to whole
// numbers with snapping); rotations turn by the offset as Euler angles about their own axes.
// A vibration has no end to turn around, so From and Incremental loops change nothing.
template <class T>
class VibrationTweener final : public Tweener {
 public:
  VibrationTweener(std::function<T()> getter, std::function<void(const T&)> setter, VibrationPath path,
                   bool snapping = false)
      : _getter(std::move(getter)), _setter(std::move(setter)), _path(std::move(path)), _snapping(snapping) {}

  void Begin(bool) override { _start = _getter(); }
  void MakeFrom(bool) override {}
  void Apply(float progress, int) override {
    Vector3 offset = _path.At(progress);
    if constexpr (std::is_same_v<T, Quaternion>) {
      _setter(_start * Quaternion::Euler(offset));
    } else {
      Vector3 value = _start + offset;
      if (_snapping) value = {Mathf::Round(value.x), Mathf::Round(value.y), Mathf::Round(value.z)};
      _setter(value);
    }
  }

 private:
  std::function<T()> _getter;
  std::function<void(const T&)> _setter;
  VibrationPath _path;
  bool _snapping;
  T _start{};
};

}  // namespace engine
