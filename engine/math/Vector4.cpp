/*
 * Implements Vector4's length, distance, interpolation and text form; Lerp limits t to [0, 1] and
 * leaves the blending to LerpUnclamped.
 */
#include "engine/math/Vector4.h"

#include <cmath>
#include <cstdio>

#include "engine/math/Mathf.h"

namespace engine {

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector4 Vector4::normalized() const {
  float length = magnitude();
  // Vectors of length 1e-5 or less become zero rather than being divided.
  return length > 1e-5f ? *this / length : zero;
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

std::string Vector4::ToString() const {
  char text[128];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f, %.2f)", x, y, z, w);
  return text;
}

}  // namespace engine
