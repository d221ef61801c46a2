#pragma once

#include <vector>

#include "game/match/towers/TowerAbility.h"

namespace brelmoss {

// The mystery ability: the tower's model jumps and spins, then free balls of random kinds are
// launched for the owner. It stays bound to the tower, so each purchase spins it again.
class TowerMystery : public TowerAbility {
 public:
  std::vector<int> BallPerLevel{2, 4, 6};

  void OnActivateAbility(Player& owner, const TowerParameters& parameters) override;
};

}  // namespace brelmoss
