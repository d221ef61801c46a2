#pragma once

// Scalar helpers in the engine's conventions: angles in degrees, interpolation clamped unless the
// name says Unclamped, and rounding of halves to the even neighbour.

#include <cmath>
#include <limits>
#include <type_traits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;
// The smallest positive float, a denormal: 1.401298e-45.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

// Mixed int/float arguments take the wider type, so Max(0, x) with a float x stays a float.
template <class A, class B>
constexpr std::common_type_t<A, B> Min(A a, B b) {
  return a < b ? a : b;
}
template <class A, class B>
constexpr std::common_type_t<A, B> Max(A a, B b) {
  return a > b ? a : b;
}
template <class T, class L, class H>
constexpr std::common_type_t<T, L, H> Clamp(T value, L min, H max) {
  using R = std::common_type_t<T, L, H>;
  if (value < min) return static_cast<R>(min);
  if (value > max) return static_cast<R>(max);
  return static_cast<R>(value);
}
template <class T>
constexpr T Abs(T value) {
  return value < 0 ? -value : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Where `value` lies between a and b, clamped to [0, 1]; 0 when a equals b.
constexpr float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }
// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

inline float Sqrt(float value) { return std::sqrt(value); }
inline float Pow(float value, float power) { return std::pow(value, power); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Floor(float value) { return std::floor(value); }
inline float Ceil(float value) { return std::ceil(value); }
// Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0.
float Round(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

// True when a and b differ by less than a millionth of the larger magnitude (or a few Epsilons
// near zero).
bool Approximately(float a, float b);

// Moves current towards target by at most maxDelta without overshooting.
float MoveTowards(float current, float target, float maxDelta);

// Wraps t into [0, length).
float Repeat(float t, float length);
// Bounces t between 0 and length.
float PingPong(float t, float length);
// The shortest signed difference between two angles in degrees, in [-180, 180].
float DeltaAngle(float current, float target);
// Interpolates between angles in degrees along the shortest way round; t is clamped.
float LerpAngle(float a, float b, float t);

// A critically damped spring from current towards target that reaches it in about smoothTime
// seconds. `velocity` carries the spring's state between calls; the speed never exceeds
// maxSpeed (pass Infinity for no limit), and the result never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace engine::Mathf
