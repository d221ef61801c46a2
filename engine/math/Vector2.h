/*
 * Holds two floats and the arithmetic on them that can run at compile time; length, angle and text
 * functions are declared here and defined in Vector2.cpp. The fields are public and independent,
 * so any pair of values is a valid vector. Named constants are declared inside the struct but
 * defined after it, because a constexpr object needs the complete type. Compound operators assign
 * the result of the plain ones, so both forms give the same values.
 */
#pragma once

// A 2D vector or point. Equality is approximate: two vectors closer than 1e-5 compare equal, so
// positions reached by arithmetic still match their targets.

#include <ostream>
#include <string>

#include <glm/vec2.hpp>

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr explicit Vector2(const glm::vec2& v) : x(v.x), y(v.y) {}
  constexpr glm::vec2 ToGlm() const { return {x, y}; }

  static const Vector2 zero;
  static const Vector2 one;
  static const Vector2 up;
  static const Vector2 down;
  static const Vector2 left;
  static const Vector2 right;

  // Index 0 is x and any other index gives y; there is no range check.
  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }

  float magnitude() const;
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // The unit vector in this direction, or zero for a vector too short to have one.
  Vector2 normalized() const;
  void Normalize() { *this = normalized(); }
  void Scale(const Vector2& s) { x *= s.x; y *= s.y; }

  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b);
  static constexpr float SqrMagnitude(const Vector2& v) { return v.sqrMagnitude(); }
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
  // Does not limit t, so values outside [0, 1] extrapolate: from (0, 0) to (10, 20) with t = 1.5
  // gives (15, 30).
  static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  // Unsigned angle in degrees, in [0, 180].
  static float Angle(const Vector2& from, const Vector2& to);
  // Angle in degrees, positive when `to` lies counter-clockwise of `from`.
  static float SignedAngle(const Vector2& from, const Vector2& to);
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
  static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Min(const Vector2& a, const Vector2& b);
  static Vector2 Max(const Vector2& a, const Vector2& b);

  // "(x.xx, y.yy)", as log lines print a vector.
  std::string ToString() const;

  // Hands the visitor each field's name with a reference to the field itself, so a visitor can
  // read or overwrite it in place.
  template <class V>
  void Visit(V& v) {
    v("x", x);
    v("y", y);
  }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(const Vector2& v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(const Vector2& v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, const Vector2& v) { return {v.x * s, v.y * s}; }
// Multiplies component by component; use Dot for the scalar product.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
// Does not test s; normalized and MoveTowards check the length before dividing.
constexpr Vector2 operator/(const Vector2& v, float s) { return {v.x / s, v.y / s}; }
constexpr Vector2& operator+=(Vector2& a, const Vector2& b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, const Vector2& b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& v, float s) { return v = v * s; }
constexpr Vector2& operator/=(Vector2& v, float s) { return v = v / s; }
// Compares squared lengths to avoid a square root: 1e-10 is 1e-5 squared. The relation is not
// transitive: x values 0, 0.000008 and 0.000016 match their neighbours, but the first and last
// differ.
constexpr bool operator==(const Vector2& a, const Vector2& b) { return (a - b).sqrMagnitude() < 1e-10f; }
inline std::ostream& operator<<(std::ostream& out, const Vector2& v) { return out << v.ToString(); }

}  // namespace engine
