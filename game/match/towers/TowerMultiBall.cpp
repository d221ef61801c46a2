/*
 * Launches the level's number of main balls through the owner's ball parameters in one call, then
 * destroys the ability even when the owner has no such parameters.
 */
#include "game/match/towers/TowerMultiBall.h"

#include <algorithm>

#include "game/match/Player.h"
#include "game/match/balls/BallParameters.h"
#include "game/match/towers/TowerParameters.h"

namespace brelmoss {

int TowerMultiBall::AbilitySettings::GetCount(int level) const {
  // The clamp below needs a last index of at least 0. Level 0 reads entry 0, and level 5 of three
  // entries reads entry 2.
  if (BallCountPerLevel.empty()) return 0;
  const int last = static_cast<int>(BallCountPerLevel.size()) - 1;
  return BallCountPerLevel[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
}

void TowerMultiBall::OnActivateAbility(Player& owner, const TowerParameters& parameters) {
  TowerAbility::OnActivateAbility(owner, parameters);
  const int count = settings.GetCount(owner.AbilityLevel(parameters.Id));
  if (owner.mainBallParameters) {
    for (int i = 0; i < count; ++i) owner.mainBallParameters->ForceBuyAbility(owner);
  }
  DestroyAbility();
}

}  // namespace brelmoss
