/*
 * Gives four floats componentwise arithmetic, nearly all of it constexpr and defined in place.
 * Compound assignments and Normalize compute a new vector through the value-returning form and
 * assign it back, so both forms agree. Equality builds on subtraction and sqrMagnitude, and stream
 * output on ToString.
 */
#pragma once

// A 4D vector (homogeneous points, shader parameters). Built implicitly from a Vector3 or a
// Vector2 with the missing components zero; equality is approximate like the other vectors.

#include <ostream>
#include <string>

#include <glm/vec4.hpp>

#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
  // w stays 0, which in homogeneous use makes a direction that translation leaves alone; a point
  // needs w = 1 passed explicitly.
  constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
  constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}
  constexpr explicit Vector4(const glm::vec4& v) : x(v.x), y(v.y), z(v.z), w(v.w) {}
  // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3).
  constexpr explicit operator Vector3() const { return {x, y, z}; }
  constexpr glm::vec4 ToGlm() const { return {x, y, z, w}; }

  static const Vector4 zero;
  static const Vector4 one;

  // An index other than 0, 1 or 2 selects w; the caller keeps it within 0 to 3.
  float& operator[](int i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
  float operator[](int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }

  float magnitude() const;
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  Vector4 normalized() const;
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Distance(const Vector4& a, const Vector4& b);
  static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
  // t may leave 0 to 1 and then extrapolates: from 0 to 10, t = 1.5 gives 15.
  static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }

  // "(x.xx, y.yy, z.zz, w.ww)".
  std::string ToString() const;

  template <class V>
  void Visit(V& v) {
    v("x", x);
    v("y", y);
    v("z", z);
    v("w", w);
  }
};

// Defined out here because Vector4 is still incomplete inside its own body; inline lets several
// source files include the definition.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& v) { return {-v.x, -v.y, -v.z, -v.w}; }
constexpr Vector4 operator*(const Vector4& v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, const Vector4& v) { return v * s; }
constexpr Vector4 operator/(const Vector4& v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
constexpr Vector4& operator+=(Vector4& a, const Vector4& b) { return a = a + b; }
constexpr Vector4& operator-=(Vector4& a, const Vector4& b) { return a = a - b; }
constexpr Vector4& operator*=(Vector4& v, float s) { return v = v * s; }
constexpr Vector4& operator/=(Vector4& v, float s) { return v = v / s; }
// Equal means less than about 1e-5 apart: a difference of 5e-6 in x squares to 2.5e-11 and passes,
// 2e-5 squares to 4e-10 and fails. A NaN component compares unequal even to itself.
constexpr bool operator==(const Vector4& a, const Vector4& b) { return (a - b).sqrMagnitude() < 1e-10f; }
inline std::ostream& operator<<(std::ostream& out, const Vector4& v) { return out << v.ToString(); }

}  // namespace engine
