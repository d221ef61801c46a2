#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/ProgressionSaveData.h"
#include "game/home/WorldLookups.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/EngineTest.h"

namespace worlds_test {

// Tests of the progression rules: a world list built by id, a progression record, and the
// analytics events sent meanwhile.
class WorldsTest : public testing_support::EngineTest {
 protected:
  // A world of new maps with these ids; a map id used twice gives two distinct assets.
  brelmoss::World& AddWorld(const std::string& id, const std::vector<std::string>& mapIds) {
    auto world = std::make_shared<brelmoss::World>();
    world->id = id;
    for (const std::string& mapId : mapIds) {
      auto map = std::make_shared<brelmoss::Map>();
      map->id = mapId;
      world->maps.emplace_back("maps/" + mapId, map);
    }
    worlds.emplace_back("worlds/" + id, world);
    return *world;
  }

  // The first map with that id in the flattened order.
  std::shared_ptr<brelmoss::Map> MapOf(const std::string& mapId) const {
    for (const auto& world : worlds) {
      for (const auto& map : world->maps) {
        if (map->id == mapId) return map.shared();
      }
    }
    ADD_FAILURE() << "no map " << mapId;
    return nullptr;
  }

  // A conquest link in `world`: clearing `mapId` opens the maps `opens` (found anywhere).
  void Link(brelmoss::World& world, const std::string& mapId, const std::vector<std::string>& opens) {
    brelmoss::MapNeighbours link;
    link.Map = engine::AssetRef<brelmoss::Map>("maps/" + mapId, MapOf(mapId));
    for (const std::string& id : opens) link.Neighbours.emplace_back("maps/" + id, MapOf(id));
    world.Neighbours.push_back(std::move(link));
  }

  // Appends a progression entry.
  void Played(const std::string& levelId, int clears) {
    brelmoss::ProgressionSaveData::Data entry;
    entry.LevelId = levelId;
    entry.ClearTimes = clears;
    entry.TryTimes = clears + 1;
    progression.Progression.push_back(entry);
  }

  static std::vector<std::string> Ids(const std::vector<std::shared_ptr<brelmoss::Map>>& maps) {
    std::vector<std::string> ids;
    for (const auto& map : maps) ids.push_back(map ? map->id : "<none>");
    return ids;
  }

  // The events written to the analytics file so far, as "name {properties}".
  std::vector<std::string> Events() const {
    return testing_support::AnalyticsEvents(dataDir.Path());
  }

  brelmoss::WorldList worlds;
  brelmoss::ProgressionSaveData progression;
};

}  // namespace worlds_test
