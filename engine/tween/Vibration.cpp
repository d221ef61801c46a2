/*
 * Builds lists of offsets for shakes and punches and reads them back by tween progress. Shake and
 * Punch fill the points once, with zero at both ends, so a driven value finishes where it started;
 * At then blends between neighbouring points without changing them.
 */
#include "engine/tween/Vibration.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

namespace {

// Swings over the whole tween; at least `least`.
int Swings(float duration, int vibrato, int least) {
  // A vibrato of 10 over 0.5 seconds gives 5 swings. The floor leaves at least one point between
  // the two zeros, so even a very short tween has a swing.
  return std::max(least, Mathf::RoundToInt(static_cast<float>(vibrato) * duration));
}

// A unit vector at right angles to `v` (a unit vector itself).
Vector3 Perpendicular(const Vector3& v, const Vector3& hint) {
  Vector3 side = Vector3::Cross(v, hint);
  // A hint nearly parallel to `v` gives a cross product too short to normalise, so an axis well
  // away from `v` replaces it.
  if (side.sqrMagnitude() < 1e-6f) side = Vector3::Cross(v, std::fabs(v.x) < 0.9f ? Vector3::right : Vector3::up);
  return side.normalized();
}

}  // namespace

VibrationPath VibrationPath::Shake(float duration, const Vector3& strength, int vibrato, float randomness,
                                   bool fadeOut) {
  int segments = Swings(duration, vibrato, 2);
  randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
  VibrationPath path;
  path._points.reserve(segments + 1);
  path._points.push_back(Vector3::zero);
  Vector3 direction = Random::cosmetic().onUnitSphere();
  for (int i = 1; i < segments; ++i) {
    if (i > 1) {
      float turn = Random::cosmetic().Range(-randomness, randomness);
      Vector3 axis = Perpendicular(direction, Random::cosmetic().onUnitSphere());
      direction = Quaternion::AngleAxis(turn, axis) * -direction;
    }
    float reach = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
    path._points.push_back(Vector3::Scale(direction, strength) * reach);
  }
  path._points.push_back(Vector3::zero);
  return path;
}

VibrationPath VibrationPath::Punch(const Vector3& amount, float duration, int vibrato, float elasticity) {
  int swings = Swings(duration, vibrato, 1);
  elasticity = Mathf::Clamp01(elasticity);
  VibrationPath path;
  path._points.reserve(swings + 2);
  path._points.push_back(Vector3::zero);
  for (int k = 1; k <= swings; ++k) {
    // With 3 swings and elasticity 0.5 the factors on `amount` are 1, -1/3 and 1/3: reach falls
    // 3/3, 2/3, 1/3, and even swings are flipped and halved.
    float reach = static_cast<float>(swings + 1 - k) / static_cast<float>(swings);
    float side = k % 2 == 1 ? 1.0f : -elasticity;
    path._points.push_back(amount * (reach * side));
  }
  path._points.push_back(Vector3::zero);
  return path;
}

Vector3 VibrationPath::At(float progress) const {
  if (_points.size() < 2) return Vector3::zero;
  float along = Mathf::Clamp01(progress) * static_cast<float>(_points.size() - 1);
  // At progress 1 `along` equals the last index; capping `i` one lower keeps `i + 1` in range and
  // the blend lands on the last point.
  std::size_t i = std::min(static_cast<std::size_t>(along), _points.size() - 2);
  return Vector3::LerpUnclamped(_points[i], _points[i + 1], along - static_cast<float>(i));
}

}  // namespace engine
