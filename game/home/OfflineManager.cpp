/*
 * Pausing and quitting stamp the player record with the server clock, and a resume on the home
 * scene turns the gap since that stamp into stars. The amount is worked out at once, while the
 * payment waits in a routine that looks its singletons up again after the delay. Each check on the
 * home scene ends with a new stamp, so the same span is not counted twice.
 */
#include "game/home/OfflineManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Timing.h"
#include "engine/routines/Waits.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUIOfflineReward.h"

namespace brelmoss {
namespace {

// The home scene of the variant that runs.
bool OnRunningHomeScene() {
  // Without an ABTestManager the new variant is assumed, so "HomeNew" is the scene expected.
  const ABTestManager* ab = ABTestManager::Instance();
  const bool oldVersion = ab && ab->OldVersion();
  return engine::SceneManager::GetActiveScene().name() == (oldVersion ? "Home" : "HomeNew");
}

}  // namespace

void OfflineManager::SaveLastEventTime() {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) {
    engine::Debug::LogError("OfflineManager: no player data to stamp the last event time in");
    return;
  }
  hub->PlayerSaveData.State.LastEventTime = hub->Server().ServerTime();
  hub->PlayerSaveData.SetDirty();
}

void OfflineManager::LoadLastEventTime() {
  if (!OnRunningHomeScene()) return;
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) {
    engine::Debug::LogError("OfflineManager: no player data to read the last event time from");
    return;
  }
  // Must be read before SaveLastEventTime below replaces the stamp, or the gap would come out as
  // about 0.
  const std::int64_t elapsed = hub->Server().ServerTime() - hub->PlayerSaveData.State.LastEventTime;
  OnPlayerCameBack(std::max<std::int64_t>(elapsed, 0));
  SaveLastEventTime();
}

int OfflineManager::StarsFor(std::int64_t seconds) {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) return 0;
  const ConfigData& config = hub->Config;
  // At a rate of 0.01 stars a second, 250 s earn 2.5, floored to 2. The fraction is not carried
  // over, because the caller moves the stamp on whatever was paid.
  const float earned = config.OfflineStarRewardPerSecond * static_cast<float>(seconds);
  return std::min(engine::Mathf::FloorToInt(earned), config.OfflineStarRewardMax);
}

void OfflineManager::OnPlayerCameBack(std::int64_t seconds) {
  const int stars = StarsFor(seconds);
  if (stars == 0 || !HomeManager::Instance()) return;
  engine::Timing::RunCoroutine(Reward(stars), gameObject());
}

engine::Routine OfflineManager::Reward(int stars) {
  co_await engine::WaitForSeconds(RewardDelay);
  // Looked up after the wait rather than passed in, since the hub may have gone during the delay.
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) co_return;
  hub->CurrencySaveState.State.Currency += stars;
  hub->CurrencySaveState.SetDirty();
  // The home scene may have been left during the delay: the stars are paid all the same, and the
  // popup only where there is one.
  HomeManager* home = HomeManager::Instance();
  if (!home) co_return;
  engine::Debug::Log("Show offline reward");
  if (HomeUIOfflineReward* popup = home->references.offlineReward.get()) {
    popup->SetReward(stars);
    popup->Show();
  }
}

void OfflineManager::OnApplicationPause(bool paused) {
  if (paused)
    SaveLastEventTime();
  else
    LoadLastEventTime();
}

void OfflineManager::OnApplicationQuit() { SaveLastEventTime(); }

}  // namespace brelmoss
