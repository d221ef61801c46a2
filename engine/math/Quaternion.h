#pragma once

// A rotation as a unit quaternion. Angles are in degrees. Rotations compose right to left:
// (a * b) * v rotates v by b first, then by a. A default-constructed quaternion is the identity,
// so a rotation field nobody set leaves things unrotated. Equality is approximate (the two
// rotations lie within about 0.16 degrees); q and -q, the same rotation, compare unequal.

#include <ostream>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr explicit Quaternion(const glm::quat& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
  glm::quat ToGlm() const { return glm::quat(w, x, y, z); }

  static const Quaternion identity;

  // The rotation as Euler angles in degrees, each in [0, 360); Euler(eulerAngles()) gives the
  // same rotation back.
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& angles);
  Quaternion normalized() const;
  void Normalize() { *this = normalized(); }

  // Rotates by z degrees around forward, then x around right, then y around up:
  // Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }
  // A rotation of `degrees` about `axis` (any length; a zero axis gives the identity). Positive
  // angles turn clockwise seen from the axis's tip looking back at the origin: AngleAxis(90, up)
  // turns forward into right.
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  // The rotation whose forward is `forward` and whose up lies as close to `up` as it can.
  // A zero forward gives the identity; an up parallel to forward falls back to the shortest turn
  // from the world forward.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
  // The shortest rotation that turns direction `from` into direction `to`.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  static Quaternion Inverse(const Quaternion& q);
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // The angle in degrees between two rotations, in [0, 180].
  static float Angle(const Quaternion& a, const Quaternion& b);
  // Spherical interpolation along the shorter arc; Slerp clamps t to [0, 1].
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear interpolation along the shorter arc; cheaper than Slerp, t clamped.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  // Turns `from` towards `to` by at most maxDegreesDelta without overshooting.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
  static Quaternion Normalize(const Quaternion& q) { return q.normalized(); }

  // "(x.xxxxx, y.yyyyy, z.zzzzz, w.wwwww)".
  std::string ToString() const;

  template <class V>
  void Visit(V& v) {
    v("x", x);
    v("y", y);
    v("z", z);
    v("w", w);
  }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
constexpr Quaternion& operator*=(Quaternion& a, const Quaternion& b) { return a = a * b; }

// Rotates a vector (v' = q v q^-1 for a unit q).
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
  Vector3 u{q.x, q.y, q.z};
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}

constexpr bool operator==(const Quaternion& a, const Quaternion& b) { return Quaternion::Dot(a, b) > 0.999999f; }
inline std::ostream& operator<<(std::ostream& out, const Quaternion& q) { return out << q.ToString(); }

}  // namespace engine
