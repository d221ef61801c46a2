#pragma once

namespace brelmoss {

// The match's passing effects: the floating coin the HUD pools, and the explosions the particle
// manager plays where a ball or a tower goes. The explosions play on waking and remove
// themselves when their particles are gone, so a scene keeps its copies switched off as templates.
struct EffectPrefabs {
  static constexpr const char* Coin = "Coin";
  static constexpr const char* Explosion = "Explosion";
  static constexpr const char* TowerExplosion = "Tower Explosion";

  static void Register();
};

}  // namespace brelmoss
