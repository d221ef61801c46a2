#include "engine/math/Quaternion.h"

#include <cmath>
#include <cstdio>

#include <glm/mat3x3.hpp>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Wraps degrees into [0, 360), folding the 360 that rounding can produce back to 0.
float WrapDegrees(float degrees) {
  float wrapped = Mathf::Repeat(degrees, 360.0f);
  return wrapped >= 360.0f ? 0.0f : wrapped + 0.0f;
}

}  // namespace

Quaternion Quaternion::normalized() const {
  float length = std::sqrt(Dot(*this, *this));
  if (length < 1e-8f) return identity;
  return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  Vector3 unit = axis.normalized();
  if (unit == Vector3::zero) return identity;
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}

// With R = Ry * Rx * Rz the matrix terms give the angles directly: row 1 is
// (cos x sin z, cos x cos z, -sin x) and column 2 is (sin y cos x, -sin x, cos y cos x).
Vector3 Quaternion::eulerAngles() const {
  Quaternion q = normalized();
  float r02 = 2.0f * (q.x * q.z + q.w * q.y);
  float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
  float r10 = 2.0f * (q.x * q.y + q.w * q.z);
  float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  float r12 = 2.0f * (q.y * q.z - q.w * q.x);
  float cosX = std::sqrt(r10 * r10 + r11 * r11);
  float angleX = std::atan2(-r12, cosX);
  float angleY;
  float angleZ;
  if (cosX > 1e-4f) {
    angleY = std::atan2(r02, r22);
    angleZ = std::atan2(r10, r11);
  } else {
    // Looking straight up or down, y and z turn about the same axis: put it all in y.
    float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    float r20 = 2.0f * (q.x * q.z - q.w * q.y);
    angleY = std::atan2(-r20, r00);
    angleZ = 0.0f;
  }
  return {WrapDegrees(angleX * Mathf::Rad2Deg), WrapDegrees(angleY * Mathf::Rad2Deg),
          WrapDegrees(angleZ * Mathf::Rad2Deg)};
}

void Quaternion::SetEulerAngles(const Vector3& angles) { *this = Euler(angles); }

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = forward.normalized();
  if (f == Vector3::zero) return identity;
  Vector3 r = Vector3::Cross(up, f);
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
  r.Normalize();
  Vector3 u = Vector3::Cross(f, r);
  // The columns of the rotation matrix are the rotated right, up and forward axes.
  glm::mat3 basis(r.ToGlm(), u.ToGlm(), f.ToGlm());
  return Quaternion(glm::quat_cast(basis)).normalized();
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = from.normalized();
  Vector3 b = to.normalized();
  if (a == Vector3::zero || b == Vector3::zero) return identity;
  float d = Vector3::Dot(a, b);
  if (d < -0.999999f) {
    // Opposite directions: half a turn about any axis at right angles to them.
    Vector3 axis = Vector3::Cross(a, std::fabs(a.x) < 0.9f ? Vector3::right : Vector3::up);
    return AngleAxis(180.0f, axis);
  }
  Vector3 axis = Vector3::Cross(a, b);
  return Quaternion(axis.x, axis.y, axis.z, 1.0f + d).normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
  float sqr = Dot(q, q);
  if (sqr < 1e-16f) return identity;
  return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  return Quaternion(glm::slerp(a.ToGlm(), b.ToGlm(), t)).normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  float s = 1.0f - t;
  return Quaternion(a.x * s + b.x * t * sign, a.y * s + b.y * t * sign, a.z * s + b.z * t * sign,
                    a.w * s + b.w * t * sign)
      .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegreesDelta / angle));
}

std::string Quaternion::ToString() const {
  char text[128];
  std::snprintf(text, sizeof text, "(%.5f, %.5f, %.5f, %.5f)", x, y, z, w);
  return text;
}

}  // namespace engine
