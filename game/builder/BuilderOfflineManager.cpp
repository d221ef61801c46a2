/*
 * Turns the time a player was away into stars. On resume, the gap between server time and the
 * stored event time goes through GetReward, which makes a whole number of it, and a coroutine then
 * credits that number and shows the popup. Pausing and quitting store the time from which the next
 * absence is measured.
 */
#include "game/builder/BuilderOfflineManager.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Waits.h"
#include "game/builder/BuilderManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUIOfflineReward.h"
#include "game/home/OfflineManager.h"

namespace brelmoss {

void BuilderOfflineManager::LoadLastEventTime() {
  if (engine::SceneManager::GetActiveScene().name() != "Builder") return;
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) {
    engine::Debug::LogError("BuilderOfflineManager: no player data to read the last event time from");
    return;
  }
  // The gap must be read before SaveLastEventTime moves the stored time; the other way round the
  // absence would shrink to about nothing.
  OnPlayerCameBack(hub->Server().ServerTime() - hub->PlayerSaveData.State.LastEventTime);
  OfflineManager::SaveLastEventTime();
}

int BuilderOfflineManager::GetReward(std::int64_t seconds) {
  const BuilderManager* builder = BuilderManager::Instance();
  if (!builder) return 0;
  const float hours = static_cast<float>(seconds) / 60.0f / 60.0f;
  float stars = 0.0f;
  // Fractions are added up before the one rounding at the end: 5400 seconds are 1.5 hours, so a
  // building with Coins_generated 3 adds 4.5 per covered cell, 9 stars over two cells but 4 over
  // one.
  for (Building* building : builder->GetBuildings()) stars += hours * static_cast<float>(building->Datas().Coins_generated());
  return engine::Mathf::FloorToInt(stars);
}

void BuilderOfflineManager::OnPlayerCameBack(std::int64_t seconds) {
  const int rewards = GetReward(seconds);
  if (rewards > 0 && HomeManager::Instance()) StartCoroutine(PlayerCameBackCoroutine(rewards));
}

engine::Routine BuilderOfflineManager::PlayerCameBackCoroutine(int rewards) {
  co_await engine::WaitForSeconds(FirstWait);
  co_await engine::WaitUntil([] {
    const BuilderManager* builder = BuilderManager::Instance();
    return builder && builder->Loaded();
  });
  // Fetched only now, because the waits span frames and a pointer taken before them could be
  // stale.
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) co_return;
  // The stars are credited before the popup is looked up, so a missing popup does not cost the
  // player the reward.
  hub->CurrencySaveState.State.Currency += rewards;
  hub->CurrencySaveState.SetDirty();
  engine::Debug::Log("Show offline reward");
  HomeManager* home = HomeManager::Instance();
  if (HomeUIOfflineReward* popup = home ? home->references.offlineReward.get() : nullptr) {
    popup->SetReward(rewards);
    popup->Show();
  }
}

void BuilderOfflineManager::OnApplicationPause(bool paused) {
  if (paused)
    OfflineManager::SaveLastEventTime();
  else
    LoadLastEventTime();
}

void BuilderOfflineManager::OnApplicationQuit() { OfflineManager::SaveLastEventTime(); }

}  // namespace brelmoss
