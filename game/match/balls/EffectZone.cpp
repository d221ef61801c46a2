/*
 * Gives a new zone its owner and size and starts its countdown in one call, so Set belongs right
 * after creation, before OwnerId is read.
 */
#include "game/match/balls/EffectZone.h"

#include "engine/core/Object.h"
#include "engine/core/ReferenceMap.h"
#include "engine/math/Vector3.h"

namespace brelmoss {

void EffectZone::Set(float radius, int playerId) {
  _playerId = playerId;
  const engine::Vector3 scale(radius, radius, radius);
  transform()->SetLocalScale(scale);
  if (References.ToScale) References.ToScale->SetLocalScale(scale);
  Destroy(gameObject(), LIFETIME);
}

void EffectZone::RemapReferences(engine::ReferenceMap& map) { map.Remap(References.ToScale); }

}  // namespace brelmoss
