/*
 * Spawns a healer drone, hands it the owner, the hearts for the level and the tower to heal, then
 * destroys the ability within the same call.
 */
#include "game/match/towers/TowerHeal.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/math/Quaternion.h"
#include "game/match/Player.h"
#include "game/match/towers/Healer.h"

namespace brelmoss {

void TowerHeal::OnActivateAbility(Player& owner, const TowerParameters& parameters) {
  TowerAbility::OnActivateAbility(owner, parameters);
  // Without a start point the drone starts at the ability's own position, from which the target's
  // distance is measured in either case.
  const engine::Transform* start = References.HealerStartPoint.get();
  const engine::Vector3 from = start ? start->position() : transform()->position();
  // Made without a parent, so destroying the ability below leaves the drone in place.
  if (engine::GameObject* copy = References.HealerPrefab.Instantiate(from, engine::Quaternion::identity)) {
    copy->transform()->LookAt(from + engine::Vector3(0.0f, 0.0f, -1.0f));
    if (Healer* healer = copy->GetComponent<Healer>())
      healer->Init(owner, GetByLevel(HeartsByLevel, Level()), owner.LowestAndClosestTower(transform()->position()));
  }
  DestroyAbility();
}

void TowerHeal::RemapReferences(engine::ReferenceMap& map) { map.Remap(References.HealerStartPoint); }

}  // namespace brelmoss
