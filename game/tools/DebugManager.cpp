/*
 * Debug cheats that edit the saved progression in place and then bring the screen up to date.
 * Those that change data follow one order: fetch the player data, edit the state, mark it dirty,
 * and only then refresh the home or reload the scene. Without player data they log and leave
 * everything as it was.
 */
#include "game/tools/DebugManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "game/app/App.h"
#include "game/app/GameReferences.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeWorldMap.h"
#include "game/home/ProgressionRules.h"
#include "game/home/WorldLookups.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {
namespace {

// The cheat's name serves only the log line; callers must stop on null.
NakamaPlayerData* Hub(const char* cheat) {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) engine::Debug::LogError(std::string("DebugManager.") + cheat + ": no player data, nothing changes");
  return hub;
}

// Without an A/B manager, level progression applies.
PROGRESSION_TYPE ProgressionType() {
  ABTestManager* abTests = ABTestManager::Instance();
  return abTests ? abTests->ProgressionType() : PROGRESSION_TYPE::LEVEL;
}

void ReloadActiveScene() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name()); }

// Level progression: the next map becomes current. Unlike a victory, the current world stays, so
// "UnlockWorld" names the world the player was in. Returns whether a world opened.
bool OpenNextMap(const WorldList& worlds, ProgressionSaveData& progression) {
  // After the last map there is no next one, and the progression stays as it is.
  std::shared_ptr<Map> next = WorldLookups::FindNextMap(worlds, progression.CurrentLevel);
  if (!next) return false;
  progression.CurrentLevel = next->id;
  // Called for its side effect: the new current map gets a progression entry if it has none.
  progression.GetOrAddLevel(next->id);
  std::shared_ptr<World> world = WorldLookups::FindWorldFromMap(worlds, next->id);
  auto& unlocked = progression.UnlockedWorlds;
  // False here means only that no world was added; the current map has already moved on. The
  // search also keeps a world from being listed twice.
  if (!world || std::find(unlocked.begin(), unlocked.end(), world->id) != unlocked.end()) return false;
  unlocked.push_back(world->id);
  platform::Ombrixkit::TrackCustomEvent("UnlockWorld", {{"World", progression.CurrentWorld}});
  GameReferences::hasUnlockedNewWorld = true;
  return true;
}

// Either object may be absent, so each is checked on its own and the other is still refreshed.
void RefreshHome() {
  if (HomeManager* home = HomeManager::Instance()) {
    home->RefreshUI();
    home->UpdatePlayerPosition();
    home->UpdatePlayerColor();
    home->UpdateCameraPosition(0.5f);
  }
  if (HomeWorldMap* map = HomeWorldMap::Instance()) map->UpdateColor();
}

}  // namespace

void DebugManager::UnlockAllWorldLevel() {
  NakamaPlayerData* hub = Hub("UnlockAllWorldLevel");
  if (!hub) return;
  ProgressionSaveData& progression = hub->ProgressionSaveState.State;
  std::shared_ptr<World> world = WorldLookups::FindWorld(App::Parameters().Worlds, progression.CurrentWorld);
  if (!world) return;
  // The last map is left out: with five maps, indices 0 to 3 gain a clear. Writing i + 1 < size
  // also holds for a world without maps, where size - 1 would wrap around to a huge unsigned
  // number. Maps already cleared gain one more clear on every call.
  for (std::size_t i = 0; i + 1 < world->maps.size(); ++i) {
    if (world->maps[i]) progression.GetOrAddLevel(world->maps[i]->id).ClearTimes += 1;
  }
  // Marked dirty, or the clears would reach the backend only with some later change.
  hub->ProgressionSaveState.SetDirty();
  ReloadActiveScene();
}

// Drops the current map's whole entry, its clear count included, while CurrentLevel keeps pointing
// at that map. Without an entry nothing is erased, but the scene still reloads.
void DebugManager::LockCurrentLevel() {
  NakamaPlayerData* hub = Hub("LockCurrentLevel");
  if (!hub) return;
  ProgressionSaveData& progression = hub->ProgressionSaveState.State;
  auto& entries = progression.Progression;
  auto entry = std::find_if(entries.begin(), entries.end(), [&](const ProgressionSaveData::Data& data) {
    return data.LevelId == progression.CurrentLevel;
  });
  if (entry != entries.end()) entries.erase(entry);
  hub->ProgressionSaveState.SetDirty();
  ReloadActiveScene();
}

void DebugManager::UnlockCurrentLevel() {
  NakamaPlayerData* hub = Hub("UnlockCurrentLevel");
  if (!hub) return;
  ProgressionSaveData& progression = hub->ProgressionSaveState.State;
  // Counted first, while CurrentLevel still names the map being cleared; OpenNextMap below changes
  // it.
  progression.GetOrAddLevel(progression.CurrentLevel).ClearTimes += 1;
  const WorldList& worlds = App::Parameters().Worlds;
  // Conquest progression moves on exactly as a first clear does.
  const bool worldOpened =
      ProgressionType() == PROGRESSION_TYPE::CONQUEST
          ? ProgressionRules::ApplyFirstClear(worlds, progression, PROGRESSION_TYPE::CONQUEST, progression.CurrentLevel)
          : OpenNextMap(worlds, progression);
  hub->ProgressionSaveState.SetDirty();
  RefreshHome();
  // A move within known worlds is shown by the refresh alone; a newly opened world also reloads
  // the scene.
  if (worldOpened) ReloadActiveScene();
}

void DebugManager::LoadBuilder() { engine::SceneManager::LoadScene("Builder"); }

}  // namespace brelmoss
