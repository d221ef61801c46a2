/*
 * Searches the worlds of the game parameters for worlds, maps and their neighbours in play order,
 * and tells which worlds are complete or shown. The functions keep no state: the world list, and
 * the progression where needed, come in with each call. Worlds and maps are matched by id, and
 * empty references are passed over. Lookups differ in what an unknown id gives, from null or -1 to
 * a map to play instead, so check this before swapping one for another.
 */
#include "game/home/WorldLookups.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace brelmoss::WorldLookups {
namespace {

// The flattened map order, empty references left out.
std::vector<std::shared_ptr<Map>> Flatten(const WorldList& worlds) {
  // Worlds [a, b] and [c] give [a, b, c], which lets the previous and next map cross from one
  // world to another. No element is null, so callers use them unchecked.
  std::vector<std::shared_ptr<Map>> maps;
  for (const auto& world : worlds) {
    if (!world) continue;
    for (const auto& map : world->maps) {
      if (map) maps.push_back(map.shared());
    }
  }
  return maps;
}

bool Holds(const World& world, const std::string& mapId) {
  return std::any_of(world.maps.begin(), world.maps.end(), [&](const auto& map) { return map && map->id == mapId; });
}

}  // namespace

int GetWorldIndex(const WorldList& worlds, const World* world) {
  if (!world) return -1;
  for (std::size_t i = 0; i < worlds.size(); ++i) {
    // Empty references keep their place in the count, so the result is a valid index into
    // `worlds`.
    if (worlds[i] && worlds[i]->id == world->id) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<World> FindWorld(const WorldList& worlds, const std::string& worldId) {
  for (const auto& world : worlds) {
    if (world && world->id == worldId) return world.shared();
  }
  return nullptr;
}

std::shared_ptr<World> FindWorldFromMap(const WorldList& worlds, const std::string& mapId) {
  for (const auto& world : worlds) {
    if (world && Holds(*world, mapId)) return world.shared();
  }
  return nullptr;
}

std::shared_ptr<Map> FindMapData(const WorldList& worlds, const std::string& mapId) {
  for (const auto& map : Flatten(worlds)) {
    if (map->id == mapId) return map;
  }
  // Reached when no map has the id: the last map of the last world stands in. The tests run from
  // the outside in, each making the next one valid.
  if (worlds.empty() || !worlds.back() || worlds.back()->maps.empty() || !worlds.back()->maps.back()) {
    engine::Debug::LogError("WorldManager: no map \"" + mapId +
                            "\" and the last world has no last map to play instead; check the worlds of GameParameters");
    return nullptr;
  }
  return worlds.back()->maps.back().shared();
}

std::string GetMapNameAsString(const WorldList& worlds, const std::string& mapId) {
  for (std::size_t w = 0; w < worlds.size(); ++w) {
    if (!worlds[w]) continue;
    const auto& maps = worlds[w]->maps;
    for (std::size_t m = 0; m < maps.size(); ++m) {
      // Both numbers start at 1: the third map of the second world reads "2-3". An empty reference
      // still uses up its number.
      if (maps[m] && maps[m]->id == mapId) return std::to_string(w + 1) + "-" + std::to_string(m + 1);
    }
  }
  return "?";
}

std::shared_ptr<Map> FindPreviousMap(const WorldList& worlds, const std::string& mapId) {
  const std::vector<std::shared_ptr<Map>> maps = Flatten(worlds);
  if (maps.empty()) {
    engine::Debug::LogError("WorldManager: no map before \"" + mapId + "\", GameParameters lists no maps");
    return nullptr;
  }
  // Starts at 1 because the first map has none before it; that map and an unknown id both give the
  // first map.
  for (std::size_t i = 1; i < maps.size(); ++i) {
    if (maps[i]->id == mapId) return maps[i - 1];
  }
  return maps.front();
}

std::shared_ptr<Map> FindNextMap(const WorldList& worlds, const std::string& mapId) {
  const std::vector<std::shared_ptr<Map>> maps = Flatten(worlds);
  if (maps.empty()) {
    engine::Debug::LogError("WorldManager: no map after \"" + mapId + "\", GameParameters lists no maps");
    return nullptr;
  }
  // Written as i + 1 < size so that maps[i + 1] exists. The last map and an unknown id both give
  // the last map.
  for (std::size_t i = 0; i + 1 < maps.size(); ++i) {
    if (maps[i]->id == mapId) return maps[i + 1];
  }
  return maps.back();
}

std::shared_ptr<World> FindNextWorld(const WorldList& worlds, const World* world) {
  if (worlds.empty()) {
    engine::Debug::LogError("WorldManager: no world after \"" + (world ? world->id : std::string()) +
                            "\", GameParameters lists no worlds");
    return nullptr;
  }
  // A null or unknown world has index -1, so its next world is the first. With three worlds, the
  // last gives 3, which is past the end, and the result is null.
  const std::size_t next = static_cast<std::size_t>(GetWorldIndex(worlds, world) + 1);
  return next < worlds.size() ? worlds[next].shared() : nullptr;
}

bool IsWorldComplete(const World& world, const ProgressionSaveData& progression) {
  // A world without maps counts as complete, since no level in it is missing.
  return std::all_of(world.maps.begin(), world.maps.end(),
                     [&](const auto& map) { return !map || progression.GetLevel(map->id) != nullptr; });
}

std::vector<std::shared_ptr<World>> ShownWorlds(const WorldList& worlds, const ProgressionSaveData& progression) {
  std::vector<std::shared_ptr<World>> shown;
  const auto& unlocked = progression.UnlockedWorlds;
  for (const auto& world : worlds) {
    if (!world) continue;
    shown.push_back(world.shared());
    // The world is added before this test, so the first locked one is shown too: with the first
    // two of four unlocked, three are shown. Unlocked worlds behind a locked one are not.
    if (std::find(unlocked.begin(), unlocked.end(), world->id) == unlocked.end()) break;
  }
  return shown;
}

}  // namespace brelmoss::WorldLookups
