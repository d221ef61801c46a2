#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Assert.h"

namespace engine {

// Which pairs of layers may touch in the physics step: every pair, until a pair is kept apart.
// The relation is symmetric. Engine code; the game goes through Physics::IgnoreLayerCollision.
class LayerCollisions {
 public:
  static constexpr int kLayerCount = 32;

  static bool Valid(int layer) { return layer >= 0 && layer < kLayerCount; }

  // An object's layer is the game's to set: one outside 0..31 touches everything.
  bool Collide(int a, int b) const {
    if (!Valid(a) || !Valid(b)) return true;
    return (_masks[static_cast<std::size_t>(a)] >> b & 1u) != 0;
  }
  // Whether some pair of layers is kept apart.
  bool KeepsAnyApart() const {
    for (std::uint32_t mask : _masks) {
      if (mask != ~std::uint32_t{0}) return true;
    }
    return false;
  }
  // Both layers must be valid.
  void SetIgnore(int a, int b, bool ignore) {
    ENGINE_ASSERT(Valid(a) && Valid(b), "a layer lies between 0 and 31");
    Set(a, b, !ignore);
    Set(b, a, !ignore);
  }
  void Reset() { _masks.fill(~std::uint32_t{0}); }

 private:
  void Set(int a, int b, bool collide) {
    std::uint32_t bit = std::uint32_t{1} << b;
    std::uint32_t& mask = _masks[static_cast<std::size_t>(a)];
    mask = collide ? mask | bit : mask & ~bit;
  }

  std::array<std::uint32_t, kLayerCount> _masks = Filled();

  static constexpr std::array<std::uint32_t, kLayerCount> Filled() {
    std::array<std::uint32_t, kLayerCount> masks{};
    masks.fill(~std::uint32_t{0});
    return masks;
  }
};

}  // namespace engine
