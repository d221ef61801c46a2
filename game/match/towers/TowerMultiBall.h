#pragma once

#include <vector>

#include "game/match/towers/TowerAbility.h"

namespace brelmoss {

// The multi-ball ability: several free main balls launched at once from the main tower.
class TowerMultiBall : public TowerAbility {
 public:
  struct AbilitySettings {
    float Duration = 10.0f;
    std::vector<int> BallCountPerLevel{3, 6, 8};

    // Entry level − 1, held within the array: a level beyond it reads the last entry. 0 for an
    // empty array.
    int GetCount(int level) const;
  };

  AbilitySettings settings;

  void OnActivateAbility(Player& owner, const TowerParameters& parameters) override;
};

}  // namespace brelmoss
