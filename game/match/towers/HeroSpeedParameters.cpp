/*
 * Turns the buyer's level into a multiplier and a duration for StartSpeedBoost.
 */
#include "game/match/towers/HeroSpeedParameters.h"

#include "game/match/Player.h"
#include "game/match/towers/SpeedBoost.h"

namespace brelmoss {

bool HeroSpeedParameters::CanBuyAbility(const Player& p) const {
  return TowerParameters::CanBuyAbility(p) && !p.IsSpeedBoostActivated;
}

void HeroSpeedParameters::OnActivateAbility(Player& p) {
  // Level 1 adds nothing; at the default values level 3 gives 2.0 + 0.2 × 2 = 2.4 and 2 extra
  // seconds.
  const int steps = p.AbilityLevel(Id) - 1;
  StartSpeedBoost(p, SpeedMultipler + SpeedPerLevel * static_cast<float>(steps),
                  Duration + static_cast<float>(DurationPerLevel * steps), *this);
}

}  // namespace brelmoss
