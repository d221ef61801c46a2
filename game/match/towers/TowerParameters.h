#pragma once

#include <memory>

#include "game/app/AbilityParameters.h"
#include "game/home/ColorData.h"
#include "game/home/SkinParameters.h"

namespace brelmoss {

// A tower power: the model of every tower a participant owns, its character and colour in the new
// variant, and the tower ability bought from the match's timed card.
class TowerParameters : public AbilityParameters {
 public:
  // Seconds between two purchases on the timed card.
  float Cooldown = 15.0f;
  // Base seconds of the hero speed boost.
  float Duration = 10.0f;
  // The participant's colour in the new variant, for every tower power but the default one.
  ColorData TowerColor;
  // The participant's character figure in the new variant.
  engine::PrefabRef CharacterPrefab;

  template <class V>
  void Visit(V& v) {
    AbilityParameters::Visit(v);
    v("Cooldown", Cooldown);
    v("Duration", Duration);
    v("TowerColor", TowerColor);
    v("CharacterPrefab", CharacterPrefab);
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
  // The match puts the tower ability into play at the buyer's main tower; a power bought outside a
  // match does nothing.
  void OnActivateAbility(Player& /*p*/) override {}

 private:
  mutable std::shared_ptr<CharacterSkinParameters> _charaParams;
};

}  // namespace brelmoss
