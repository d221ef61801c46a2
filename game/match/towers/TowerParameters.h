#pragma once

#include <memory>

#include "engine/io/PrefabRef.h"
#include "game/app/AbilityParameters.h"
#include "game/home/ColorData.h"
#include "game/home/SkinParameters.h"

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
  // The participant's colour in the new variant, for every tower power but the default one.
  ColorData TowerColor;
  // The participant's character figure in the new variant.
  engine::PrefabRef CharacterPrefab;
  // The ability object made on purchase: an object with a TowerAbility on its root.
  engine::PrefabRef AbilityPrefab;
  // Every tower of the participant: an object with a Tower on its root.
  engine::PrefabRef TowerPrefab;

  template <class V>
  void Visit(V& v) {
    AbilityParameters::Visit(v);
    v("Cooldown", Cooldown);
    v("Duration", Duration);
    v("TowerColor", TowerColor);
    v("CharacterPrefab", CharacterPrefab);
    v("AbilityPrefab", AbilityPrefab);
    v("TowerPrefab", TowerPrefab);
  }

  // The participant's character in the new variant, as a character skin whose Id is this
  // power's Id and whose Prefab is CharacterPrefab; built on first use and kept.
  const std::shared_ptr<CharacterSkinParameters>& CharacterParams() const {
    if (!_charaParams) {
      _charaParams = std::make_shared<CharacterSkinParameters>();
      _charaParams->Id = Id;
      _charaParams->Prefab = CharacterPrefab;
    }
    return _charaParams;
  }

 protected:
  // The ability of the owner's main tower: the one bound there is used again (a castle adds
  // shields, a mystery ability spins again), else a new ability object is made at the tower.
  // Without a main tower nothing happens, with an error.
  void OnActivateAbility(Player& owner) override;

 private:
  mutable std::shared_ptr<CharacterSkinParameters> _charaParams;
};

}  // namespace brelmoss
