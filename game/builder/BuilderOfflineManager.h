#pragma once

#include <cstdint>

#include "engine/routines/Routine.h"
#include "game/app/SingletonMB.h"

namespace brelmoss {

// The builder's offline income: back from the background in the scene "Builder", the island's
// buildings earn stars for the time away, each building row's coins_generated an hour for every
// cell a building covers. The stars go to the offline-reward popup of a home driver in the
// running scene; without one they are not paid (the time away is still counted as seen).
class BuilderOfflineManager : public SingletonMB<BuilderOfflineManager> {
 public:
  // Seconds before the payout starts waiting for the island to stand.
  static constexpr float FirstWait = 0.1f;

  // In the scene "Builder" only: pays for the time since PlayerSaveData.LastEventTime, then stores
  // the time of this check.
  void LoadLastEventTime();
  // Stars for `seconds` away; above 0 and with a home driver, the payout starts.
  void OnPlayerCameBack(std::int64_t seconds);
  // The sum over the building map's entries (one per covered cell) of seconds / 3600 × the row's
  // coins_generated, in single precision, rounded down. A building without its row earns nothing.
  static int GetReward(std::int64_t seconds);

 protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  engine::Routine PlayerCameBackCoroutine(int rewards);
};

}  // namespace brelmoss
