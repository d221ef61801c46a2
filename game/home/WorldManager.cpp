/*
 * Forwards lookups and progression rules to WorldLookups, ProgressionRules and ConquestMaps,
 * supplying the tuning asset's world list where one is needed. No result is kept between calls.
 */
#include "game/home/WorldManager.h"

#include "game/app/App.h"

namespace brelmoss {
namespace {

// The reference goes straight into a single call; no method here holds on to it.
const WorldList& Worlds() { return App::Parameters().Worlds; }

// Only ApplyFirstClear depends on the mode, and it asks again at each call.
PROGRESSION_TYPE ProgressionType() {
  ABTestManager* abTests = ABTestManager::Instance();
  return abTests ? abTests->ProgressionType() : PROGRESSION_TYPE::LEVEL;
}

}  // namespace

int WorldManager::GetWorldIndexStatic(const World* world) { return WorldLookups::GetWorldIndex(Worlds(), world); }

std::shared_ptr<World> WorldManager::FindWorldStatic(const std::string& worldId) {
  return WorldLookups::FindWorld(Worlds(), worldId);
}

std::shared_ptr<World> WorldManager::FindWorldFromMap(const std::string& mapId) const {
  return WorldLookups::FindWorldFromMap(Worlds(), mapId);
}

std::shared_ptr<Map> WorldManager::FindMapData(const std::string& mapId) const {
  return WorldLookups::FindMapData(Worlds(), mapId);
}

std::string WorldManager::GetMapNameAsString(const std::string& mapId) const {
  return WorldLookups::GetMapNameAsString(Worlds(), mapId);
}

// Crosses world borders: for the first map of the second world it gives the last map of the first
// world.
std::shared_ptr<Map> WorldManager::FindPreviousMap(const std::string& mapId) const {
  return WorldLookups::FindPreviousMap(Worlds(), mapId);
}

// With maps a, b, c, the id b gives c, and c gives c again.
std::shared_ptr<Map> WorldManager::FindNextMap(const std::string& mapId) const {
  return WorldLookups::FindNextMap(Worlds(), mapId);
}

std::shared_ptr<World> WorldManager::FindNextWorld(const World* world) const {
  return WorldLookups::FindNextWorld(Worlds(), world);
}

// Needs no world list, since the world carries its own maps.
bool WorldManager::IsWorldComplete(const World& world, const ProgressionSaveData& progression) const {
  return WorldLookups::IsWorldComplete(world, progression);
}

bool WorldManager::IsPlayableMap(const ProgressionSaveData& progression, const std::string& mapId) const {
  return ProgressionRules::IsPlayableMap(Worlds(), progression, mapId);
}

// Writes into the caller's record, unlike the other methods, which take it as const.
bool WorldManager::ApplyFirstClear(ProgressionSaveData& progression, const std::string& clearedLevelId) const {
  return ProgressionRules::ApplyFirstClear(Worlds(), progression, ProgressionType(), clearedLevelId);
}

ConquestMaps WorldManager::GetConquestMaps(const ProgressionSaveData& progression) const {
  return ConquestMaps::Compute(Worlds(), progression);
}

}  // namespace brelmoss
