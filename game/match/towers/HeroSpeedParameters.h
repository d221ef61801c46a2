#pragma once

#include "game/match/towers/TowerParameters.h"

namespace brelmoss {

// The speed tower power: buying it speeds up every ball of the buyer for a while; it makes no
// ability object.
class HeroSpeedParameters : public TowerParameters {
 public:
  int DurationPerLevel = 1;
  float SpeedMultipler = 2.0f;
  float SpeedPerLevel = 0.2f;

  template <class V>
  void Visit(V& v) {
    TowerParameters::Visit(v);
    v("DurationPerLevel", DurationPerLevel);
    v("SpeedMultipler", SpeedMultipler);
    v("SpeedPerLevel", SpeedPerLevel);
  }

  // Also no boost may be running.
  bool CanBuyAbility(const Player& p) const override;

 protected:
  // A boost of SpeedMultipler + SpeedPerLevel × (L − 1) for Duration + DurationPerLevel × (L − 1)
  // seconds, L being the buyer's level of the power.
  void OnActivateAbility(Player& p) override;
};

}  // namespace brelmoss
