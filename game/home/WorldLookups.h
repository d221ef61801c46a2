#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/AssetRef.h"
#include "game/data/ProgressionSaveData.h"
#include "game/home/World.h"

namespace brelmoss {

// The ordered world list of the tuning asset.
using WorldList = std::vector<engine::AssetRef<World>>;

// World and map lookups over one world list, the map lookups in the flattened map order: every
// map of every world, worlds in list order, each world's maps in order; when an id occurs twice the
// first occurrence wins. Ids compare as exact strings. An id that matches nothing is no error and
// logs nothing; the documented fallback answers. A list without worlds, or a fallback that would
// need a map a world lacks, gives none with an error line, and callers must cope with none.
namespace WorldLookups {

// Index of the first world with the same id as `world`; -1 when none (or `world` is null).
int GetWorldIndex(const WorldList& worlds, const World* world);
// The first world with that id, or none.
std::shared_ptr<World> FindWorld(const WorldList& worlds, const std::string& worldId);
// The first world whose maps hold a map with that id, or none.
std::shared_ptr<World> FindWorldFromMap(const WorldList& worlds, const std::string& mapId);
// The first map with that id; for an id no map has, the last map of the last world.
std::shared_ptr<Map> FindMapData(const WorldList& worlds, const std::string& mapId);
// The level label "{world}-{map}", both 1-based; "?" for an id no map has.
std::string GetMapNameAsString(const WorldList& worlds, const std::string& mapId);
// The map one position before the id's first position after position 0; the first map when the id
// is only at position 0 or no map has it.
std::shared_ptr<Map> FindPreviousMap(const WorldList& worlds, const std::string& mapId);
// The map after the id's first position that is not the last; the last map when the id is only at
// the last position or no map has it.
std::shared_ptr<Map> FindNextMap(const WorldList& worlds, const std::string& mapId);
// The world after `world`; the first world for a world not in the list; none after the last.
std::shared_ptr<World> FindNextWorld(const WorldList& worlds, const World* world);
// Every map of the world has a progression entry, whatever its clears: a level counts once a match
// on it has started.
bool IsWorldComplete(const World& world, const ProgressionSaveData& progression);

// The worlds laid out on the home map: every world up to and including the first one whose id is
// not unlocked.
std::vector<std::shared_ptr<World>> ShownWorlds(const WorldList& worlds, const ProgressionSaveData& progression);

}  // namespace WorldLookups
}  // namespace brelmoss
