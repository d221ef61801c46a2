#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The engine's one random source: deterministic for a seed, the same on every machine.
class Random {
 public:
  static void InitState(int seed);

  // In [0, 1]; both ends can come up.
  static float value();
  // In [min, max]; both ends can come up. The bounds may come in either order.
  static float Range(float min, float max);
  // In [min, max): never max, except that Range(a, a) is a. With max < min, in (max, min].
  static int Range(int min, int max);

  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  // A uniformly distributed rotation.
  static Quaternion rotation();

 private:
  static std::uint32_t Next();

  static inline std::uint32_t _state[4] = {1, 2, 3, 4};
};

}  // namespace engine
