#pragma once

#include <memory>

#include "engine/core/Prefab.h"
#include "game/app/AbilityParameters.h"
#include "game/home/ColorData.h"

namespace brelmoss {

// A tower power: the model of every tower a participant owns, its character and colour in the new
// variant, and the tower ability bought from the match's timed card. Tower powers are shared
// assets (made with std::make_shared, as the asset loader does), so an ability can keep the power
// that made it.
class TowerParameters : public AbilityParameters, public std::enable_shared_from_this<TowerParameters> {
 public:
  // Seconds between two purchases on the timed card.
  float Cooldown = 15.0f;
  // Base seconds of the hero speed boost.
  float Duration = 10.0f;
  // The participant's character in the new variant.
  engine::Prefab CharacterPrefab;
  // The ability object made on purchase: an object with a TowerAbility on its root.
  engine::Prefab AbilityPrefab;
  // Every tower of the participant: an object with a Tower on its root.
  engine::Prefab TowerPrefab;
  // The participant's colour in the new variant, for every tower power but the default one.
  ColorData TowerColor;

  template <class V>
  void Visit(V& v) {
    AbilityParameters::Visit(v);
    v("Cooldown", Cooldown);
    v("Duration", Duration);
    v("TowerColor", TowerColor);
  }

 protected:
  // The ability of the owner's main tower: the one bound there is used again (a castle adds
  // shields, a mystery ability spins again), else a new ability object is made at the tower.
  // Without a main tower nothing happens, with an error.
  void OnActivateAbility(Player& owner) override;
};

}  // namespace brelmoss
