/*
 * Builds the transform tweens: most public functions pick a Property (getter, setter and touched
 * field) and pass it to a helper that makes the tweener. Plain moves and scales go through
 * TweenProperty or TweenPropertyPart, while rotations, look-ats, jumps and vibrations use tweeners
 * made with Tweens::Make. The rotation and look-at tweeners fix their two ends once, in Begin or
 * MakeFrom, and Apply then works out each step from those ends. The helpers that build a tween
 * from a Property finish with Touching, which reports the field to TweenManager.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTweener.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Vibration.h"

namespace engine {

namespace {

// A transform property as a getter, a setter and the field they go through. Each property's pair
// are lambdas of types of their own rather than function pointers, so a tween's step calls them
// directly (a match steps a thousand transform tweens a frame).
template <class T, class Get, class Set>
struct Property {
  using Value = T;
  Get get;
  Set set;
  // The field the pair reads and writes (the world pose is derived from the local one).
  const void* (*field)(const Transform&);
};

// T must be named at the call, while Get and Set are deduced, since a lambda's type has no name to
// write. The field lambda captures nothing, so it converts to the plain function pointer.
template <class T, class Get, class Set>
constexpr Property<T, Get, Set> PropertyOf(Get get, Set set, const void* (*field)(const Transform&)) {
  return {get, set, field};
}

// The field is the local position although the pair works in world space, so kPosition and
// kLocalPosition report the same address for one transform.
constexpr auto kPosition = PropertyOf<Vector3>([](const Transform& t) { return t.position(); },
                                               [](Transform& t, const Vector3& v) { t.SetPosition(v); },
                                               [](const Transform& t) -> const void* { return &t.localPosition(); });
constexpr auto kLocalPosition = PropertyOf<Vector3>(
    [](const Transform& t) { return t.localPosition(); }, [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); },
    [](const Transform& t) -> const void* { return &t.localPosition(); });
constexpr auto kLocalScale = PropertyOf<Vector3>([](const Transform& t) { return t.localScale(); },
                                                 [](Transform& t, const Vector3& v) { t.SetLocalScale(v); },
                                                 [](const Transform& t) -> const void* { return &t.localScale(); });
// Shares its field with kLocalRotation, as the two position properties share theirs.
constexpr auto kRotation = PropertyOf<Quaternion>([](const Transform& t) { return t.rotation(); },
                                                  [](Transform& t, const Quaternion& q) { t.SetRotation(q); },
                                                  [](const Transform& t) -> const void* { return &t.localRotation(); });
constexpr auto kLocalRotation =
    PropertyOf<Quaternion>([](const Transform& t) { return t.localRotation(); },
                           [](Transform& t, const Quaternion& q) { t.SetLocalRotation(q); },
                           [](const Transform& t) -> const void* { return &t.localRotation(); });

// Tells the tween manager which field of the transform the tween's steps touch.
template <class P>
Tween Touching(Tween tween, const Transform* transform, const P& property) {
  // For a null transform TweenOn has already logged the error and returned an empty tween, so
  // there is no field to report and nothing may be dereferenced.
  if (transform) TweenManager::Get().SetTouched(tween.handle(), *transform, property.field(*transform));
  return tween;
}

template <class P>
std::function<typename P::Value()> Getter(Ref<Transform> ref, const P& property) {
  // Copies the handle and the getter, so the function does not depend on `property` after this
  // call returns, and resolves the transform again each time it runs.
  return [ref, get = property.get] { return get(*ref); };
}

template <class P>
std::function<void(const typename P::Value&)> Setter(Ref<Transform> ref, const P& property) {
  return [ref, set = property.set](const typename P::Value& value) { set(*ref, value); };
}

template <class P>
Tween VectorTween(const char* name, Transform* transform, const P& property, const Vector3& end, float duration) {
  return Touching(TweenProperty(name, transform, property.get, property.set, end, duration), transform, property);
}

// `axis` is 0, 1 or 2 for x, y or z, in the property's own space: a world axis for kPosition, one
// of the parent's for kLocalPosition.
template <class P>
Tween AxisTween(const char* name, Transform* transform, const P& property, int axis, float end, float duration) {
  return Touching(TweenPropertyPart(name, transform, property.get, property.set, axis, end, duration), transform,
                  property);
}

// Turns a rotation in one of four modes. Fast slerps between quaternions, FastBeyond360 runs the
// angles as plain numbers, and the two add modes turn the start rotation by a changing share of
// the end angles. Start fills both the quaternion pair and the angle pair, and Apply reads
// whichever its mode needs.
class RotationTweener final : public Tweener {
 public:
  RotationTweener(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter, const Vector3& end,
                  RotateMode mode)
      : _getter(std::move(getter)), _setter(std::move(setter)), _mode(mode), _endAngles(end) {}

  void Begin(bool relative) override {
    // MakeFrom has already fixed both ends and written the start; reading again would take that
    // written value as current and undo the swap.
    if (_turnedAround) return;
    Start(_getter(), relative);
  }

  void MakeFrom(bool relative) override {
    Start(_getter(), relative);
    // Both pairs are swapped because Fast reads the quaternions and the other modes read the
    // angles. In the add modes the tween then runs from the full added angles back to none, ending
    // on the rotation found here.
    std::swap(_from, _to);
    std::swap(_fromAngles, _toAngles);
    _turnedAround = true;
    // Shows the new start at once instead of waiting for the first step.
    Apply(0.0f, 0);
  }

  void Apply(float progress, int increments) override {
    // Whole runs done plus the progress through this one, for the modes whose angles can simply
    // keep growing: 2 increments and progress 0.5 give 2.5.
    float t = progress + static_cast<float>(increments);
    switch (_mode) {
      case RotateMode::Fast: {
        // Each whole run turns once more by the same step.
        Quaternion step = _to * Quaternion::Inverse(_from);
        // `step * _from` equals `_to`, so each factor of `step` carries the rotation one run
        // further. With a step of 90 degrees, 2 increments and progress 0.5, `lead` is 180 degrees
        // and the slerp covers 45, which is 225 degrees on from `_from`.
        Quaternion lead = Quaternion::identity;
        for (int i = 0; i < increments; ++i) lead = step * lead;
        _setter(lead * Quaternion::SlerpUnclamped(_from, _to, progress));
        return;
      }
      case RotateMode::FastBeyond360:
        // The angles are interpolated as numbers, so 0 to 720 about one axis makes two full turns
        // and stands at 180 when t is 0.25. As quaternions those two ends are the same
        // orientation, and Fast would not turn at all.
        _setter(Quaternion::Euler(_fromAngles + (_toAngles - _fromAngles) * t));
        return;
      case RotateMode::WorldAxisAdd:
        // Multiplied on the left, the added turn is about the axes of the space the property is
        // in: the world's for kRotation, the parent's for kLocalRotation.
        _setter(Quaternion::Euler(Vector3::LerpUnclamped(_fromAngles, _toAngles, t)) * _base);
        return;
      case RotateMode::LocalAxisAdd:
        // Multiplied on the right, the added turn is about the start rotation's own axes.
        _setter(_base * Quaternion::Euler(Vector3::LerpUnclamped(_fromAngles, _toAngles, t)));
        return;
    }
  }

 private:
  void Start(const Quaternion& current, bool relative) {
    // The add modes apply their angles to this fixed rotation at every step, not to the last value
    // written, so rounding does not build up.
    _base = current;
    switch (_mode) {
      case RotateMode::Fast:
      case RotateMode::FastBeyond360:
        _fromAngles = current.eulerAngles();
        // `relative` counts only in these two modes; the add modes ignore it because their angles
        // are an offset already. From 30 degrees, an end of 90 gives 120 when relative and 90 when
        // not.
        _toAngles = relative ? _fromAngles + _endAngles : _endAngles;
        break;
      case RotateMode::WorldAxisAdd:
      case RotateMode::LocalAxisAdd:
        // Angles added to the start rotation: from none to all of them.
        _fromAngles = Vector3::zero;
        _toAngles = _endAngles;
        break;
    }
    _from = Quaternion::Euler(_fromAngles);
    _to = Quaternion::Euler(_toAngles);
    // Fast starts from the rotation exactly as read, not from its round trip through Euler angles.
    // This has to follow the general assignment above, which would otherwise overwrite it.
    if (_mode == RotateMode::Fast) _from = current;
  }

  std::function<Quaternion()> _getter;
  std::function<void(const Quaternion&)> _setter;
  RotateMode _mode;
  Vector3 _endAngles;
  Quaternion _base;
  Quaternion _from;
  Quaternion _to;
  Vector3 _fromAngles;
  Vector3 _toAngles;
  bool _turnedAround = false;
};

// Turns towards a fixed point. The facing is worked out once, when the ends are set, so moving the
// transform during the tween does not aim it again. Begin and MakeFrom ignore `relative`, and
// Apply ignores the increments, so an incremental loop repeats the same turn.
class LookAtTweener final : public Tweener {
 public:
  LookAtTweener(Ref<Transform> transform, const Vector3& towards, AxisConstraint constraint, const Vector3& up)
      : _transform(transform), _towards(towards), _constraint(constraint), _up(up) {}

  void Begin(bool) override {
    if (_turnedAround) return;
    _from = _transform->rotation();
    _to = Facing();
  }

  void MakeFrom(bool) override {
    _to = _transform->rotation();
    // Facing may return or build on the current rotation, so both ends are taken before Apply
    // writes a new one.
    _from = Facing();
    _turnedAround = true;
    Apply(0.0f, 0);
  }

  void Apply(float progress, int) override {
    _transform->SetRotation(Quaternion::SlerpUnclamped(_from, _to, progress));
  }

 private:
  Quaternion Facing() const {
    Quaternion current = _transform->rotation();
    Vector3 direction = _towards - _transform->position();
    // Flattened so that a difference in height does not enter the look direction.
    if (_constraint == AxisConstraint::Y) direction.y = 0.0f;
    // Nearer than about 1e-6 units there is no direction to face. Returning the current rotation
    // makes both ends equal, so the tween holds still. With AxisConstraint::Y this also covers a
    // point straight above or below.
    if (direction.sqrMagnitude() < 1e-12f) return current;
    Quaternion look = Quaternion::LookRotation(direction, _up);
    if (_constraint == AxisConstraint::None) return look;
    Vector3 angles = current.eulerAngles();
    // Only the y angle comes from the look rotation; x and z stay as the transform had them.
    return Quaternion::Euler(angles.x, look.eulerAngles().y, angles.z);
  }

  Ref<Transform> _transform;
  Vector3 _towards;
  AxisConstraint _constraint;
  Vector3 _up;
  Quaternion _from;
  Quaternion _to;
  bool _turnedAround = false;
};

// A straight move with hops added on y. Reading the start, relative ends and turning around all
// come from PropertyTweener; only the value at a given time differs.
class JumpTweener final : public PropertyTweener<Vector3> {
 public:
  // A count below 1 becomes 1; with 0 the hop height would be zero throughout.
  JumpTweener(FunctionAccess<Vector3> access, const Vector3& end, float power, int jumps)
      : PropertyTweener(std::move(access), end), _power(power), _jumps(std::max(1, jumps)) {}

 protected:
  Vector3 ValueAt(float t, float progress) const override {
    // The straight line follows `t` and so carries on over increments, while the height added
    // below depends on `progress` alone and repeats in each loop.
    Vector3 value = PropertyTweener::ValueAt(t, progress);
    // Each hop is a parabola over its share of the run, peaking at `power` halfway.
    float hops = progress * static_cast<float>(_jumps);
    // With power 2 and 2 jumps, progress 0.25 gives hops 0.5, within 0.5 and a height of 2 * 4 *
    // 0.5 * 0.5 = 2. Progress 0.5 or 1 gives within 0, back on the line. Because of the floor, a
    // progress below 0 still yields a fraction from 0 up: -0.1 with one jump gives 0.9.
    float within = hops - std::floor(hops);
    value.y += _power * 4.0f * within * (1.0f - within);
    return value;
  }

 private:
  float _power;
  int _jumps;
};

template <class P>
Tween RotateTween(const char* name, Transform* transform, const P& property, const Vector3& end, float duration,
                  RotateMode mode) {
  // TweenOn runs the lambda before it returns, or not at all for a null transform, so capturing by
  // reference is enough. What the tweener keeps is copied by Getter, Setter and its constructor.
  Tween tween = TweenOn(name, transform, [&](Ref<Transform> ref) {
    return Tweens::Make(std::make_unique<RotationTweener>(Getter(ref, property), Setter(ref, property), end, mode),
                        duration);
  });
  return Touching(tween, transform, property);
}

template <class P>
Tween JumpTween(const char* name, Transform* transform, const P& property, const Vector3& end, float power, int jumps,
                float duration) {
  Tween tween = TweenOn(name, transform, [&](Ref<Transform> ref) {
    return Tweens::Make(std::make_unique<JumpTweener>(
                            FunctionAccess<Vector3>{Getter(ref, property), Setter(ref, property)}, end, power, jumps),
                        duration);
  });
  return Touching(tween, transform, property);
}

// Linear replaces the default ease, so the path is followed at an even pace; a caller can still
// set another ease on the tween returned. The property's value type picks the tweener: Vector3 for
// position and scale, Quaternion for rotation.
template <class P>
Tween Vibrate(const char* name, Transform* transform, const P& property, VibrationPath path, float duration,
              bool snapping = false) {
  // The lambda runs at most once, which is what allows it to move `path` out.
  Tween tween = TweenOn(name, transform, [&](Ref<Transform> ref) {
    return Tweens::Make(std::make_unique<VibrationTweener<typename P::Value>>(
                            Getter(ref, property), Setter(ref, property), std::move(path), snapping),
                        duration)
        .SetEase(Ease::Linear);
  });
  return Touching(tween, transform, property);
}

}  // namespace

Tween DOMove(Transform* transform, const Vector3& end, float duration) {
  return VectorTween("DOMove", transform, kPosition, end, duration);
}
Tween DOMoveX(Transform* transform, float end, float duration) {
  return AxisTween("DOMoveX", transform, kPosition, 0, end, duration);
}
Tween DOMoveY(Transform* transform, float end, float duration) {
  return AxisTween("DOMoveY", transform, kPosition, 1, end, duration);
}
Tween DOMoveZ(Transform* transform, float end, float duration) {
  return AxisTween("DOMoveZ", transform, kPosition, 2, end, duration);
}
Tween DOLocalMove(Transform* transform, const Vector3& end, float duration) {
  return VectorTween("DOLocalMove", transform, kLocalPosition, end, duration);
}
Tween DOLocalMoveX(Transform* transform, float end, float duration) {
  return AxisTween("DOLocalMoveX", transform, kLocalPosition, 0, end, duration);
}
Tween DOLocalMoveY(Transform* transform, float end, float duration) {
  return AxisTween("DOLocalMoveY", transform, kLocalPosition, 1, end, duration);
}
Tween DOLocalMoveZ(Transform* transform, float end, float duration) {
  return AxisTween("DOLocalMoveZ", transform, kLocalPosition, 2, end, duration);
}

Tween DOScale(Transform* transform, const Vector3& end, float duration) {
  return VectorTween("DOScale", transform, kLocalScale, end, duration);
}
// Sets all three axes to the same factor, so a scale that starts uneven ends uniform.
Tween DOScale(Transform* transform, float end, float duration) {
  return VectorTween("DOScale", transform, kLocalScale, Vector3(end, end, end), duration);
}
Tween DOScaleX(Transform* transform, float end, float duration) {
  return AxisTween("DOScaleX", transform, kLocalScale, 0, end, duration);
}
Tween DOScaleY(Transform* transform, float end, float duration) {
  return AxisTween("DOScaleY", transform, kLocalScale, 1, end, duration);
}
Tween DOScaleZ(Transform* transform, float end, float duration) {
  return AxisTween("DOScaleZ", transform, kLocalScale, 2, end, duration);
}

Tween DORotate(Transform* transform, const Vector3& end, float duration, RotateMode mode) {
  return RotateTween("DORotate", transform, kRotation, end, duration, mode);
}
// Uses the same tweener as DORotate on the local rotation, so end angles are measured against the
// parent.
Tween DOLocalRotate(Transform* transform, const Vector3& end, float duration, RotateMode mode) {
  return RotateTween("DOLocalRotate", transform, kLocalRotation, end, duration, mode);
}

Tween DOLookAt(Transform* transform, const Vector3& towards, float duration, AxisConstraint constraint,
               const Vector3& up) {
  // LookAtTweener needs both the position and the rotation, so it takes the handle itself instead
  // of one Property's getter and setter.
  return TweenOn("DOLookAt", transform, [&](Ref<Transform> ref) {
    return Tweens::Make(std::make_unique<LookAtTweener>(ref, towards, constraint, up), duration);
  });
}

// `power` is the height above the straight line to `end`, not above the start. One jump from y 0
// to y 4 with power 3 stands at 2 + 3 = 5 when progress is 0.5.
Tween DOJump(Transform* transform, const Vector3& end, float power, int jumps, float duration) {
  return JumpTween("DOJump", transform, kPosition, end, power, jumps, duration);
}
Tween DOLocalJump(Transform* transform, const Vector3& end, float power, int jumps, float duration) {
  return JumpTween("DOLocalJump", transform, kLocalPosition, end, power, jumps, duration);
}

// Works on the local position, so the punch is given in the parent's space. The same duration goes
// to the path and to the tween, which keeps the two in step.
Tween DOPunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato, float elasticity,
                      bool snapping) {
  return Vibrate("DOPunchPosition", transform, kLocalPosition,
                 VibrationPath::Punch(punch, duration, vibrato, elasticity), duration, snapping);
}
Tween DOPunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Vibrate("DOPunchScale", transform, kLocalScale, VibrationPath::Punch(punch, duration, vibrato, elasticity),
                 duration);
}
// The path is built from a Vector3 just as for position and scale; kLocalRotation's Quaternion
// value type selects the tweener that applies it to a rotation.
Tween DOPunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Vibrate("DOPunchRotation", transform, kLocalRotation,
                 VibrationPath::Punch(punch, duration, vibrato, elasticity), duration);
}

Tween DOShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
  return Vibrate("DOShakePosition", transform, kLocalPosition,
                 VibrationPath::Shake(duration, strength, vibrato, randomness, fadeOut), duration, snapping);
}
Tween DOShakePosition(Transform* transform, float duration, float strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
  // The Vector3 argument selects the overload above; passing the float on would make this function
  // call itself without end.
  return DOShakePosition(transform, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping,
                         fadeOut);
}
Tween DOShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato, float randomness,
                   bool fadeOut) {
  return Vibrate("DOShakeScale", transform, kLocalScale,
                 VibrationPath::Shake(duration, strength, vibrato, randomness, fadeOut), duration);
}
Tween DOShakeScale(Transform* transform, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return DOShakeScale(transform, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
// Shakes the local rotation, so a turning parent still carries the transform along while it
// shakes.
Tween DOShakeRotation(Transform* transform, float duration, const Vector3& strength, int vibrato, float randomness,
                      bool fadeOut) {
  return Vibrate("DOShakeRotation", transform, kLocalRotation,
                 VibrationPath::Shake(duration, strength, vibrato, randomness, fadeOut), duration);
}
Tween DOShakeRotation(Transform* transform, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
  return DOShakeRotation(transform, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

}  // namespace engine
