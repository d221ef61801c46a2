/*
 * Implements rounding, wrapping, angle and smoothing helpers as free functions that keep no state.
 * The angle functions build on Repeat, and SmoothDamp leaves its state with the caller in
 * `velocity`.
 */
#include "engine/math/Mathf.h"

namespace engine::Mathf {

// nearbyint follows the current rounding mode, which is round-to-nearest-even unless changed.
float Round(float value) { return std::nearbyint(value); }
int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
// A bare cast would truncate towards zero; floor first makes -1.5 give -2.
int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

bool Approximately(float a, float b) {
  // The Epsilon term lets 0 equal 0, since the comparison is strict.
  return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8);
}

float MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// floor makes negatives wrap upwards: -30 with length 360 gives 330.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

// With length 3, t = 5 is on the way back and gives 3 - |5 - 3| = 1.
float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  // Keeps the division below away from zero.
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  // Limits speed by pulling the working target closer to `current`.
  float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never step past the real target: stop on it instead.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = 0.0f;
  }
  return output;
}

}  // namespace engine::Mathf
