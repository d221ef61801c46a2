#pragma once

#include <memory>
#include <string>

#include "game/app/SingletonMB.h"
#include "game/home/ConquestMaps.h"
#include "game/home/ProgressionRules.h"
#include "game/home/WorldLookups.h"

namespace brelmoss {

// The world and map lookups and the progression rules over the worlds of the tuning asset, read
// afresh from App::Parameters() at every call. A scene manager without state of its own; the two
// static twins serve code that runs without a scene instance (the chest service). Lookups that
// find nothing answer as WorldLookups documents; callers must cope with none.
class WorldManager : public SingletonMB<WorldManager> {
 public:
  int GetWorldIndex(const World* world) const { return GetWorldIndexStatic(world); }
  static int GetWorldIndexStatic(const World* world);
  std::shared_ptr<World> FindWorld(const std::string& worldId) const { return FindWorldStatic(worldId); }
  static std::shared_ptr<World> FindWorldStatic(const std::string& worldId);
  std::shared_ptr<World> FindWorldFromMap(const std::string& mapId) const;
  std::shared_ptr<Map> FindMapData(const std::string& mapId) const;
  std::string GetMapNameAsString(const std::string& mapId) const;
  std::shared_ptr<Map> FindPreviousMap(const std::string& mapId) const;
  std::shared_ptr<Map> FindNextMap(const std::string& mapId) const;
  std::shared_ptr<World> FindNextWorld(const World* world) const;
  bool IsWorldComplete(const World& world, const ProgressionSaveData& progression) const;

  // The rules of ProgressionRules and ConquestMaps over the tuning asset's worlds; the progression
  // mode is the A/B manager's (level progression without one). None marks the record dirty.
  bool IsPlayableMap(const ProgressionSaveData& progression, const std::string& mapId) const;
  bool ApplyFirstClear(ProgressionSaveData& progression, const std::string& clearedLevelId) const;
  ConquestMaps GetConquestMaps(const ProgressionSaveData& progression) const;
};

}  // namespace brelmoss
