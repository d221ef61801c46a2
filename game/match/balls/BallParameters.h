#pragma once

#include "game/app/AbilityParameters.h"

namespace brelmoss {

// A ball power: buying it launches one ball of its kind for the buyer from the buyer's main tower.
class BallParameters : public AbilityParameters {
 public:
  template <class V>
  void Visit(V& v) {
    AbilityParameters::Visit(v);
  }

 protected:
  // The match's ball manager launches the ball; a power bought outside a match does nothing.
  void OnActivateAbility(Player& /*p*/) override {}
};

}  // namespace brelmoss
