/*
 * Implements Vector3 operations that need square roots, trigonometry, clamping or formatting.
 * RotateTowards is the most involved: it splits both vectors into direction and length, turns the
 * direction through RotateAbout, and changes the length separately. Angles are radians there,
 * while Angle and SignedAngle return degrees.
 */
#include "engine/math/Vector3.h"

#include <cmath>
#include <cstdio>

#include "engine/math/Mathf.h"

namespace engine {

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const {
  float length = magnitude();
  return length > 1e-5f ? *this / length : zero;
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  Vector3 delta = target - current;
  float distance = delta.magnitude();
  if (distance <= maxDistanceDelta || distance == 0.0f) return target;
  return current + delta / distance * maxDistanceDelta;
}

// Rodrigues' rotation of a unit vector about a unit axis; the sense is the same in left- and
// right-handed spaces once the axis comes from Cross.
static Vector3 RotateAbout(const Vector3& v, const Vector3& axis, float radians) {
  float c = std::cos(radians);
  float s = std::sin(radians);
  // The last term puts back the part of v that lies along the axis, which turning leaves
  // unchanged; it vanishes when the two are at right angles.
  return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
  float currentLength = current.magnitude();
  float targetLength = target.magnitude();
  // A vector this short has no usable direction, so the step becomes a straight move and
  // maxRadiansDelta is ignored.
  if (currentLength < 1e-5f || targetLength < 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
  Vector3 from = current / currentLength;
  Vector3 to = target / targetLength;
  float angle = std::acos(Mathf::Clamp(Dot(from, to), -1.0f, 1.0f));
  // A negative delta turns away from the target, but never further than straight opposite.
  float step = Mathf::Clamp(maxRadiansDelta, angle - Mathf::PI, angle);
  Vector3 axis = Cross(from, to);
  if (axis.sqrMagnitude() < 1e-12f) {
    // Parallel or opposite: any axis at right angles will do.
    axis = Cross(from, std::fabs(from.y) < 0.99f ? up : right);
  }
  Vector3 direction = RotateAbout(from, axis.normalized(), step);
  // From (2, 0, 0) towards (0, 4, 0) with limits 0.5 and 1, the direction turns 0.5 radians about
  // z to (0.878, 0.479, 0) and the length grows to 3, giving about (2.63, 1.44, 0).
  return direction * Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  // Just the side on which axis lies matters, not its length: forward to right about up gives +90.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  float sqr = onNormal.sqrMagnitude();
  if (sqr < 1e-15f) return zero;
  // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) on (0, 2,
  // 0) is 8 / 4 = 2 times it, or (0, 4, 0).
  return onNormal * (Dot(v, onNormal) / sqr);
}

// A zero normal projects to zero, so v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  float sqr = v.sqrMagnitude();
  if (sqr <= maxLength * maxLength) return v;
  return v / std::sqrt(sqr) * maxLength;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
  return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
}
Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
  return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
}

std::string Vector3::ToString() const {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", x, y, z);
  return text;
}

}  // namespace engine
