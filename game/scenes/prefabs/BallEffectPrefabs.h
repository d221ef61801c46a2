#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace brelmoss {

// The passing effects of the ball kinds. Every template plays once on waking and removes itself
// when its particles are gone; the bursts that a ball carries on itself (built by
// BallEffectPrefabs::Attached) wait to be played and stay.
struct BallEffectPrefabs {
  static constexpr const char* HealBurst = "Heal Burst";
  static constexpr const char* PoisonBurst = "Poison Burst";
  static constexpr const char* BombExplosion = "Bomb Explosion";
  static constexpr const char* ConvertBlast = "Convert Blast";
  // The ice ball's zone: a frosted disc with its trigger, gone 4 s after it is set.
  static constexpr const char* IceZone = "Frost Zone";

  static void Register();

  // A burst of `particles` carried under `parent`, played on demand.
  static engine::GameObject* Attached(const char* name, engine::Transform* parent, int particles,
                                      const engine::Color& color);
};

}  // namespace brelmoss
