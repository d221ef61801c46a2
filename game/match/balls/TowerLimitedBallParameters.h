#pragma once

#include "game/match/balls/BallParameters.h"

namespace brelmoss {

// A ball power of which each main tower may have launched only so many live balls.
class TowerLimitedBallParameters : public BallParameters {
 public:
  int LimitPerTower = 3;

  template <class V>
  void Visit(V& v) {
    BallParameters::Visit(v);
    v("LimitPerTower", LimitPerTower);
  }

  // Also needs fewer than LimitPerTower balls of this power in the buyer's ball list launched
  // from the buyer's present main tower; balls from towers that are no longer the main one do
  // not count.
  bool CanBuyAbility(const Player& p) const override;
};

}  // namespace brelmoss
