#pragma once

#include "game/match/balls/BallParameters.h"

namespace brelmoss {

// A ball power whose ball carries the owner's ball-skin model.
class SkinnedBallParameters : public BallParameters {
 public:
  template <class V>
  void Visit(V& v) {
    BallParameters::Visit(v);
  }

 protected:
  void OnActivateAbility(Player& p) override;
};

}  // namespace brelmoss
