#pragma once

// Tween shortcuts for transforms. Each tween holds its transform by handle and reads it on every
// step: tweens that drive one axis (DOMoveX, DOLocalMoveY, DOScaleZ, ...) write only that axis and
// take the others as they stand, so tweens on different axes of one transform work side by side.
// A destroyed transform ends its tweens quietly; Tweens::Kill(transform) kills them all. A missing
// transform logs an error and gives an empty handle.
//
// Move, jump and look-at work in world space; the Local forms, scales, punches and shakes in the
// parent's space.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// How a rotation tween reaches its end: Fast turns the shortest way to the end rotation;
// FastBeyond360 runs the Euler angles straight from the start's to the end's, so (0, 720, 0) spins
// twice; WorldAxisAdd and LocalAxisAdd add the angles to the start rotation, about world or own
// axes.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

// Y keeps a look-at to turning about the vertical axis.
enum class AxisConstraint { None, Y };

Tween DOMove(Transform* transform, const Vector3& end, float duration);
Tween DOMoveX(Transform* transform, float end, float duration);
Tween DOMoveY(Transform* transform, float end, float duration);
Tween DOMoveZ(Transform* transform, float end, float duration);
Tween DOLocalMove(Transform* transform, const Vector3& end, float duration);
Tween DOLocalMoveX(Transform* transform, float end, float duration);
Tween DOLocalMoveY(Transform* transform, float end, float duration);
Tween DOLocalMoveZ(Transform* transform, float end, float duration);

// Local scale.
Tween DOScale(Transform* transform, const Vector3& end, float duration);
Tween DOScale(Transform* transform, float end, float duration);
Tween DOScaleX(Transform* transform, float end, float duration);
Tween DOScaleY(Transform* transform, float end, float duration);
Tween DOScaleZ(Transform* transform, float end, float duration);

// Euler angles in degrees.
Tween DORotate(Transform* transform, const Vector3& end, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* transform, const Vector3& end, float duration, RotateMode mode = RotateMode::Fast);
// Turns forward towards the world point `towards` (read at the start). With AxisConstraint::Y only
// the heading changes: the turn is about the vertical axis, the tilt stays.
Tween DOLookAt(Transform* transform, const Vector3& towards, float duration,
               AxisConstraint constraint = AxisConstraint::None, const Vector3& up = Vector3::up);

// Moves to `end` while hopping `jumps` times, each hop rising `power` above the straight line.
Tween DOJump(Transform* transform, const Vector3& end, float power, int jumps, float duration);
Tween DOLocalJump(Transform* transform, const Vector3& end, float power, int jumps, float duration);

// Punches (local position, local scale, local rotation in degrees) and shakes of the same; see
// Vibration.h for the paths. They play linearly unless given an ease: their path is the motion.
// Snapping rounds positions to whole numbers.
Tween DOPunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f, bool snapping = false);
Tween DOPunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOPunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DOShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween DOShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform* transform, float duration, float strength = 90.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);

}  // namespace engine
