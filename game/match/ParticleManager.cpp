/*
 * Shows explosions by copying particle templates. Both public calls check their template, choose a
 * rotation and hand over to Explode, which makes the copy, colours it and switches it on.
 */
#include "game/match/ParticleManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Transform.h"

namespace brelmoss {

void ParticleManager::AddExplosionParticle(const engine::Vector3& pos, const engine::Color& c) {
  if (!references.explosionParticle) {
    engine::Debug::LogError("ParticleManager: no explosion template set, the explosion is not shown");
    return;
  }
  // The template's own rotation is passed along because Explode places the copy with an explicit
  // rotation.
  Explode(*references.explosionParticle, pos, references.explosionParticle->transform()->rotation(), c);
}

void ParticleManager::AddTowerExplosionParticle(const engine::Vector3& pos, const engine::Color& c) {
  if (!references.towerExplosionParticle) {
    engine::Debug::LogError("ParticleManager: no tower explosion template set, the explosion is not shown");
    return;
  }
  const engine::Ref<engine::ParticleSystem>& turnedLike =
      references.explosionParticle ? references.explosionParticle : references.towerExplosionParticle;
  Explode(*references.towerExplosionParticle, pos, turnedLike->transform()->rotation(), c);
}

void ParticleManager::Explode(engine::ParticleSystem& original, const engine::Vector3& pos,
                              const engine::Quaternion& rotation, const engine::Color& c) {
  engine::ParticleSystem* copy = engine::Object::Instantiate(&original, pos, rotation);
  // The colour is written to the copy, so the template keeps its own, and before the copy is
  // switched on, so its first particles already have it.
  copy->main().startColor = c;
  copy->gameObject()->SetActive(true);
}

void ParticleManager::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.explosionParticle);
  map.Remap(references.towerExplosionParticle);
}

}  // namespace brelmoss
