/*
 * Decides what a first clear opens and writes it into the progression record it is given.
 * ApplyFirstClear picks one of two private paths, and both open worlds through UnlockWorld, whose
 * duplicate check therefore covers them both. The order of levels and worlds comes from
 * WorldLookups.
 */
#include "game/home/ProgressionRules.h"

#include <algorithm>
#include <memory>

#include "engine/core/Debug.h"
#include "game/app/GameReferences.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss::ProgressionRules {
namespace {

bool ApplyLevelFirstClear(const WorldList& worlds, ProgressionSaveData& progression,
                          const std::string& clearedLevelId) {
  std::shared_ptr<Map> next = WorldLookups::FindNextMap(worlds, clearedLevelId);
  if (!next) return false;
  // If the next map lies in a world still locked, UnlockWorld writes CurrentLevel again with that
  // world's first map; if the world is already unlocked, this value stands.
  progression.CurrentLevel = next->id;
  progression.GetOrAddLevel(next->id);
  std::shared_ptr<World> world = WorldLookups::FindWorldFromMap(worlds, next->id);
  return world && UnlockWorld(progression, *world);
}

bool ApplyConquestFirstClear(const WorldList& worlds, ProgressionSaveData& progression,
                             const std::string& clearedLevelId) {
  std::shared_ptr<World> world = WorldLookups::FindWorldFromMap(worlds, clearedLevelId);
  // Completeness is judged from the record alone, so the clear just made must be entered there
  // before this runs.
  if (!world || !WorldLookups::IsWorldComplete(*world, progression)) return false;
  std::shared_ptr<World> next = WorldLookups::FindNextWorld(worlds, world.get());
  return next && UnlockWorld(progression, *next);
}

}  // namespace

bool IsPlayableMap(const WorldList& worlds, const ProgressionSaveData& progression, const std::string& mapId) {
  std::shared_ptr<Map> previous = WorldLookups::FindPreviousMap(worlds, mapId);
  if (!previous) return false;
  const ProgressionSaveData::Data* entry = progression.GetLevel(previous->id);
  // An entry alone proves nothing: ApplyLevelFirstClear adds one for a level that has only been
  // reached, so the clear count decides.
  return entry && entry->ClearTimes != 0;
}

bool ApplyFirstClear(const WorldList& worlds, ProgressionSaveData& progression, PROGRESSION_TYPE type,
                     const std::string& clearedLevelId) {
  return type == PROGRESSION_TYPE::CONQUEST ? ApplyConquestFirstClear(worlds, progression, clearedLevelId)
                                            : ApplyLevelFirstClear(worlds, progression, clearedLevelId);
}

bool UnlockWorld(ProgressionSaveData& progression, const World& world) {
  auto& unlocked = progression.UnlockedWorlds;
  // Leaving here keeps a world that is already open from pulling the player back to its first map
  // and from sending the event again.
  if (std::find(unlocked.begin(), unlocked.end(), world.id) != unlocked.end()) return false;
  unlocked.push_back(world.id);
  if (world.maps.empty() || !world.maps.front()) {
    engine::Debug::LogError("WorldManager: world " + world.id + " is unlocked but has no maps, the current level stays " +
                            progression.CurrentLevel);
  } else {
    progression.CurrentLevel = world.maps.front()->id;
  }
  progression.CurrentWorld = world.id;
  platform::Ombrixkit::TrackCustomEvent("UnlockWorld", {{"World", progression.CurrentWorld}});
  GameReferences::hasUnlockedNewWorld = true;
  return true;
}

// Checks nothing itself; whether the tap is allowed must be settled before the call, for level
// progression with IsPlayableMap.
void SelectLevel(ProgressionSaveData& progression, const World& world, const Map& map) {
  progression.CurrentLevel = map.id;
  progression.CurrentWorld = world.id;
}

}  // namespace brelmoss::ProgressionRules
