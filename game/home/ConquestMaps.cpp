/*
 * Works out which maps a player can attack from the levels cleared so far, and moves the current
 * level when it is not among the reachable ones. Compute collects cleared ids and shown maps,
 * gathers Reachable from several sources, adds a fallback if nothing new is open, and filters the
 * shown maps into Attackable. RepairCurrentLevel then works on Reachable.
 */
#include "game/home/ConquestMaps.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"

namespace brelmoss {
namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

template <class T>
bool ContainsAsset(const std::vector<std::shared_ptr<T>>& assets, const T* asset) {
  // Compares addresses, so both sides must point to the same loaded asset; an equal id is not
  // enough.
  return std::any_of(assets.begin(), assets.end(), [&](const auto& entry) { return entry.get() == asset; });
}

// The neighbours of the first link of `world` that names `mapId`.
const std::vector<engine::AssetRef<Map>>* NeighboursOf(const World& world, const std::string& mapId) {
  for (const MapNeighbours& link : world.Neighbours) {
    if (link.Map && link.Map->id == mapId) return &link.Neighbours;
  }
  return nullptr;
}

}  // namespace

bool ConquestMaps::IsAttackable(const Map* map) const { return map && ContainsAsset(Attackable, map); }

ConquestMaps ConquestMaps::Compute(const WorldList& worlds, const ProgressionSaveData& progression) {
  ConquestMaps result;
  std::vector<std::string> cleared;
  for (const auto& entry : progression.Progression) {
    // An entry alone does not mean cleared: one with ClearTimes 0 is left out.
    if (entry.ClearTimes >= 1) cleared.push_back(entry.LevelId);
  }
  const std::vector<std::shared_ptr<World>> shownWorlds = WorldLookups::ShownWorlds(worlds, progression);
  std::vector<std::shared_ptr<Map>> shownMaps;
  for (const auto& world : shownWorlds) {
    for (const auto& map : world->maps) {
      if (!map) continue;
      shownMaps.push_back(map.shared());
      if (!Contains(cleared, map->id)) continue;
      if (const auto* neighbours = NeighboursOf(*world, map->id)) {
        for (const auto& next : *neighbours) {
          // A map next to two cleared ones is added twice, so Reachable can hold duplicates.
          if (next) result.Reachable.push_back(next.shared());
        }
      }
    }
  }
  for (std::size_t i = 0; i < shownWorlds.size(); ++i) {
    const World& world = *shownWorlds[i];
    // The first shown world needs no unlock, so its first map is open even to a player with no
    // progress.
    if (i > 0 && !Contains(progression.UnlockedWorlds, world.id)) continue;
    if (!world.maps.empty() && world.maps.front()) result.Reachable.push_back(world.maps.front().shared());
  }
  for (const std::string& id : cleared) {
    // Searches the full world list, so Reachable can hold a map that is not shown; Attackable is
    // filtered from the shown maps only.
    if (std::shared_ptr<Map> map = WorldLookups::FindMapData(worlds, id)) result.Reachable.push_back(map);
  }

  bool unclearedReached = false;
  for (const auto& map : shownMaps) {
    unclearedReached |= !Contains(cleared, map->id) && ContainsAsset(result.Reachable, map.get());
  }
  // The fallback steps in only when each reachable shown map is already cleared. It follows the
  // last progression entry: if cleared, the map after it, otherwise that map itself.
  if (!unclearedReached && !progression.Progression.empty()) {
    const ProgressionSaveData::Data& last = progression.Progression.back();
    result.Fallback = last.ClearTimes >= 1 ? WorldLookups::FindNextMap(worlds, last.LevelId)
                                           : WorldLookups::FindMapData(worlds, last.LevelId);
    if (result.Fallback) result.Reachable.push_back(result.Fallback);
  }
  // Walking the shown maps keeps their order and does not carry over duplicates from Reachable.
  for (const auto& map : shownMaps) {
    const bool isFallback = result.Fallback && map->id == result.Fallback->id;
    if (isFallback || Contains(cleared, map->id) || ContainsAsset(result.Reachable, map.get())) {
      result.Attackable.push_back(map);
    }
  }
  return result;
}

int DrawIndex(int count) { return engine::Random::Range(0, count); }

bool RepairCurrentLevel(ProgressionSaveData& progression, const ConquestMaps& maps, const IndexDraw& draw) {
  const auto& reachable = maps.Reachable;
  if (reachable.empty()) return false;
  if (std::any_of(reachable.begin(), reachable.end(),
                  [&](const auto& map) { return map->id == progression.CurrentLevel; })) {
    return false;
  }
  // The list is not empty here, and `draw` must return 0 to size - 1, as the result is used as an
  // index unchecked. A map listed twice has two chances.
  const int index = draw(static_cast<int>(reachable.size()));
  progression.CurrentLevel = reachable[static_cast<std::size_t>(index)]->id;
  // True tells the caller that the progression record was changed.
  return true;
}

}  // namespace brelmoss
