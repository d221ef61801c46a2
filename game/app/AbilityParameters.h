#pragma once

#include <string>

#include "engine/render/TextureRef.h"

namespace brelmoss {

class Player;

// Base asset of every power bought in a match with match coins: the ball powers and the tower
// powers. A power asset never changes at run time.
class AbilityParameters {
 public:
  virtual ~AbilityParameters() = default;

  // The key of every lookup and of the ability save record ("T_CLASSIC", "P_CLASSIC", ...).
  std::string Id;
  // The power's pictures: the screens show IconNew, the old variant's match cards partly Icon.
  engine::TextureRef Icon;
  engine::TextureRef IconNew;
  std::string Name;
  // May hold placeholders that the kinds fill with the value at a level.
  std::string Description;
  // Cost in match coins.
  int Price = 0;

  template <class V>
  void Visit(V& v) {
    v("Id", Id);
    v("Icon", Icon);
    v("IconNew", IconNew);
    v("Name", Name);
    v("Description", Description);
    v("Price", Price);
  }

  // Whether `p` holds at least Price match coins and is still in the match. Kinds add conditions.
  virtual bool CanBuyAbility(const Player& p) const;
  // The description at that level; the base has no placeholders to fill.
  virtual std::string GetDescription(int level) const;

  // Takes Price coins from `p` and puts the power into play, when CanBuyAbility allows it.
  void OnBuyAbility(Player& p);
  // Puts the power into play without paying, unless `p` is out of the match.
  void ForceBuyAbility(Player& p);

 protected:
  AbilityParameters() = default;
  AbilityParameters(const AbilityParameters&) = default;

  // Puts the power into play for `p`.
  virtual void OnActivateAbility(Player& p) = 0;
};

}  // namespace brelmoss
