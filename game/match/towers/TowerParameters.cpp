/*
 * Turns a purchase into an activation on the owner's main tower, reusing its current ability or
 * instantiating one from the prefab, and logs an error when neither gives an ability.
 */
#include "game/match/towers/TowerParameters.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/match/Player.h"
#include "game/match/towers/Tower.h"
#include "game/match/towers/TowerAbility.h"

namespace brelmoss {

void TowerParameters::OnActivateAbility(Player& owner) {
  Tower* mainTower = owner.MainTower();
  if (!mainTower) {
    engine::Debug::LogError("Tower power " + Id + " bought without a main tower: no ability");
    return;
  }
  TowerAbility* ability = mainTower->CurrentAbility();
  if (!ability) {
    engine::GameObject* copy =
        AbilityPrefab.valid() ? AbilityPrefab.Instantiate(mainTower->transform()->position(), engine::Quaternion::identity)
                              : nullptr;
    ability = copy ? copy->GetComponent<TowerAbility>() : nullptr;
    if (!ability) {
      engine::Debug::LogError("Tower power " + Id + " has no ability template");
      // The copy exists even when it has no TowerAbility, so it is removed rather than left in the
      // scene.
      if (copy) engine::Object::Destroy(copy);
      return;
    }
  }
  // Reused and new abilities take the same call, so an ability that stays bound must accept
  // repeated activation.
  ability->OnActivateAbility(owner, *this);
}

}  // namespace brelmoss
