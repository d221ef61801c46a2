#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One sequence of draws: deterministic for a seed, the same on every machine.
class RandomStream {
 public:
  void InitState(int seed);

  // In [0, 1]; both ends can come up.
  float value();
  // In [min, max]; both ends can come up. The bounds may come in either order.
  float Range(float min, float max);
  // In [min, max): never max, except that Range(a, a) is a. With max < min, in (max, min].
  int Range(int min, int max);

  Vector2 insideUnitCircle();
  Vector3 insideUnitSphere();
  Vector3 onUnitSphere();
  // A uniformly distributed rotation.
  Quaternion rotation();

 private:
  std::uint32_t Next();

  std::uint32_t _state[4] = {1, 2, 3, 4};
};

// The engine's random source, for everything that decides how a game plays. Looks alone (particles,
// shakes, punches) draw from cosmetic(), a stream of their own, so a seeded run plays the same
// whether or not effects are shown. InitState seeds both.
class Random {
 public:
  static void InitState(int seed);

  static float value() { return _main.value(); }
  static float Range(float min, float max) { return _main.Range(min, max); }
  static int Range(int min, int max) { return _main.Range(min, max); }
  static Vector2 insideUnitCircle() { return _main.insideUnitCircle(); }
  static Vector3 insideUnitSphere() { return _main.insideUnitSphere(); }
  static Vector3 onUnitSphere() { return _main.onUnitSphere(); }
  static Quaternion rotation() { return _main.rotation(); }

  static RandomStream& cosmetic() { return _cosmetic; }

 private:
  static inline RandomStream _main;
  static inline RandomStream _cosmetic;
};

}  // namespace engine
