#pragma once

#include <cstdint>

#include "engine/routines/Routine.h"
#include "game/app/PersistentManager.h"

namespace brelmoss {

// The offline star income: the time of the player's last event (PlayerSaveData.LastEventTime,
// backend game-clock seconds) and the stars earned since, paid on the way into the home scene and
// when the app resumes there. Persistent from its first wake.
class OfflineManager : public PersistentManager<OfflineManager> {
 public:
  // Seconds after the check before the stars are paid and the popup opens.
  static constexpr float RewardDelay = 0.1f;

  // LastEventTime = the game clock now; the player record is marked dirty.
  static void SaveLastEventTime();
  // On the running variant's home scene only: pays for the time since LastEventTime (a clock
  // moved back counts as no time), then stores the time of this check. Elsewhere nothing happens.
  void LoadLastEventTime();
  // Stars for `seconds` away: OfflineStarRewardPerSecond × seconds floored, at most
  // OfflineStarRewardMax. Above 0 and with a home driver, the reward routine starts.
  void OnPlayerCameBack(std::int64_t seconds);
  // What OnPlayerCameBack pays for `seconds`, from the server config object.
  static int StarsFor(std::int64_t seconds);

 protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  engine::Routine Reward(int stars);
};

}  // namespace brelmoss
