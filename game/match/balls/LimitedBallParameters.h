#pragma once

#include "game/match/balls/BallParameters.h"

namespace brelmoss {

// A ball power of which a participant may have only so many balls alive at once.
class LimitedBallParameters : public BallParameters {
 public:
  int LimitPerPlayer = 1;

  template <class V>
  void Visit(V& v) {
    BallParameters::Visit(v);
    v("LimitPerPlayer", LimitPerPlayer);
  }

  // Also needs fewer than LimitPerPlayer balls of this power in the buyer's ball list.
  bool CanBuyAbility(const Player& p) const override;
};

}  // namespace brelmoss
