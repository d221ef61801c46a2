/*
 * Checks the duration before it touches the player, so a refused boost leaves the owner unchanged
 * and the log names the power; with a duration above 0 the boost starts.
 */
#include "game/match/towers/SpeedBoost.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/match/Player.h"
#include "game/match/towers/TowerParameters.h"

namespace brelmoss {

bool StartSpeedBoost(Player& owner, float multiplier, float duration, const TowerParameters& parameters) {
  if (duration <= 0.0f) {
    engine::Debug::LogError("Speed boost of " + parameters.Id + " refused: its duration " + std::to_string(duration) +
                            " is not above 0");
    return false;
  }
  owner.ActivateSpeedBoost(multiplier, duration);
  return true;
}

}  // namespace brelmoss
