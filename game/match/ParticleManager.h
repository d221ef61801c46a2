#pragma once

#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/app/SingletonMB.h"

namespace brelmoss {

// Plays a coloured explosion where a ball or a tower is destroyed. Each explosion is a switched-on
// copy of a switched-off template; the manager forgets the copy at once, so removing it when it
// has finished is the template's job (its stop action).
class ParticleManager : public SingletonMB<ParticleManager> {
 public:
  struct EditorReferences {
    engine::Ref<engine::ParticleSystem> explosionParticle;
    engine::Ref<engine::ParticleSystem> towerExplosionParticle;
  };

  EditorReferences references;

  // A ball's explosion: a copy of explosionParticle at `pos`, with the template's rotation, in
  // the one start colour `c`. Without a template it logs an error and shows nothing.
  void AddExplosionParticle(const engine::Vector3& pos, const engine::Color& c);
  // A tower's explosion: the same with a copy of towerExplosionParticle, turned like the ball
  // explosion template (like its own template when there is none).
  void AddTowerExplosionParticle(const engine::Vector3& pos, const engine::Color& c);

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  static void Explode(engine::ParticleSystem& original, const engine::Vector3& pos,
                      const engine::Quaternion& rotation, const engine::Color& c);
};

}  // namespace brelmoss
