#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// A draw in [0, 1), for the integer range.
double Fraction(std::uint32_t bits) { return bits / 4294967296.0; }

}  // namespace

void Random::InitState(int seed) {
  _main.InitState(seed);
  // Its own seed, so its draws never repeat the main stream's.
  _cosmetic.InitState(static_cast<int>(static_cast<std::uint32_t>(seed) ^ 0x5EEDC0DEu));
}

void RandomStream::InitState(int seed) {
  std::uint64_t x = static_cast<std::uint32_t>(seed);
  for (std::uint32_t& word : _state) word = static_cast<std::uint32_t>(SplitMix(x) >> 32);
  // xorshift128 never leaves an all-zero state; SplitMix practically never gives one.
  if (!(_state[0] | _state[1] | _state[2] | _state[3])) _state[0] = 1;
}

std::uint32_t RandomStream::Next() {
  std::uint32_t t = _state[3];
  std::uint32_t s = _state[0];
  _state[3] = _state[2];
  _state[2] = _state[1];
  _state[1] = s;
  t ^= t << 11;
  t ^= t >> 8;
  return _state[0] = t ^ s ^ (s >> 19);
}

float RandomStream::value() {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
  return static_cast<float>(Next() >> 8) / 16777215.0f;
}

float RandomStream::Range(float min, float max) {
  float t = value();
  float result = min * (1.0f - t) + max * t;
  return std::clamp(result, std::min(min, max), std::max(min, max));
}

int RandomStream::Range(int min, int max) {
  if (min == max) return min;
  std::int64_t span = static_cast<std::int64_t>(max) - min;
  // Truncation towards zero keeps the result on min's side of max for either order.
  auto offset = static_cast<std::int64_t>(static_cast<double>(span) * Fraction(Next()));
  return static_cast<int>(min + offset);
}

Vector2 RandomStream::insideUnitCircle() {
  for (;;) {
    Vector2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (point.sqrMagnitude() <= 1.0f) return point;
  }
}

Vector3 RandomStream::insideUnitSphere() {
  for (;;) {
    Vector3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (point.sqrMagnitude() <= 1.0f) return point;
  }
}

Vector3 RandomStream::onUnitSphere() {
  for (;;) {
    Vector3 point = insideUnitSphere();
    // Very short vectors would normalise badly.
    if (point.sqrMagnitude() > 1e-6f) return point.normalized();
  }
}

Quaternion RandomStream::rotation() {
  // Shoemake's method: uniform over the rotation group.
  float u1 = value();
  float u2 = value() * 2.0f * std::numbers::pi_v<float>;
  float u3 = value() * 2.0f * std::numbers::pi_v<float>;
  float a = std::sqrt(1.0f - u1);
  float b = std::sqrt(u1);
  return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3));
}

}  // namespace engine
