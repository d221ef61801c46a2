// The packaged worlds and maps: every level is a board the match can play.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>

#include "engine/io/JsonRecord.h"
#include "engine/io/Resources.h"
#include "engine/math/Color.h"
#include "game/app/GameParameters.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::GameParameters;
using engine::Color32;

struct Legend {
  int ground = 0;
  int spawns = 0;
  int neutralTowers = 0;
  int bridges = 0;
  int water = 0;
  int other = 0;
};

Legend Read(const engine::Texture2D& texture) {
  Legend legend;
  for (Color32 pixel : texture.GetPixels32()) {
    if (pixel == Color32(255, 255, 255, 255)) {
      ++legend.ground;
    } else if (pixel == Color32(255, 0, 0, 255)) {
      ++legend.spawns;
    } else if (pixel == Color32(0, 255, 0, 255)) {
      ++legend.neutralTowers;
    } else if (pixel == Color32(0, 174, 255, 255) || pixel == Color32(0, 0, 255, 255)) {
      ++legend.bridges;
    } else if (pixel.a == 0) {
      ++legend.water;
    } else {
      ++legend.other;
    }
  }
  return legend;
}

class PackagedWorldsTest : public testing_support::EngineTest {};

// The maps of `world` that conquest progression opens from its first map, along its own links.
std::set<std::string> ConquerableMaps(const brelmoss::World& world) {
  std::set<std::string> reached{world.maps.front()->id};
  std::deque<std::string> open{world.maps.front()->id};
  while (!open.empty()) {
    const std::string id = open.front();
    open.pop_front();
    auto link = std::find_if(world.Neighbours.begin(), world.Neighbours.end(),
                             [&](const brelmoss::MapNeighbours& entry) { return entry.Map->id == id; });
    if (link == world.Neighbours.end()) continue;
    for (const auto& next : link->Neighbours) {
      if (reached.insert(next->id).second) open.push_back(next->id);
    }
  }
  return reached;
}

TEST_F(PackagedWorldsTest, AtLeastFiveWorldsOfFivePlayableMapsWithOneSpawnPerPlayer) {
  std::shared_ptr<GameParameters> parameters = GameParameters::LoadPackaged();
  ASSERT_NE(parameters, nullptr);
  ASSERT_GE(parameters->Worlds.size(), 5u);

  std::set<std::string> mapIds;
  int randomMaps = 0;
  int mostPlayers = 0;
  for (const auto& world : parameters->Worlds) {
    ASSERT_GE(world->maps.size(), 5u) << world->id;
    for (const auto& map : world->maps) {
      SCOPED_TRACE(map->id);
      EXPECT_TRUE(mapIds.insert(map->id).second) << "map ids are unique in the flattened order";
      randomMaps += map->id == "RANDOM";
      mostPlayers = std::max(mostPlayers, map->maxPlayerCount);
      ASSERT_TRUE(map->mapTexture);
      Legend legend = Read(*map->mapTexture);
      EXPECT_EQ(legend.other, 0) << "every pixel is a legend colour or water";
      EXPECT_GE(map->maxPlayerCount, 2);
      EXPECT_EQ(legend.spawns, map->maxPlayerCount);
      EXPECT_GE(legend.neutralTowers, 1);
      EXPECT_GT(legend.ground, 100);
      // Items that do not load fail the map's own read, so a map here grants what it lists.
      EXPECT_FALSE(map->rewards.FirstTimeRewards.empty());
      EXPECT_FALSE(map->rewards.ReclearRewards.empty());
    }
  }
  EXPECT_EQ(randomMaps, 1) << "one level draws its board at random";
  // The opponents' colours leave the local player's out, so the largest map needs a skin per player.
  EXPECT_GE(static_cast<int>(parameters->BallSkinParameters.size()), mostPlayers);

  // Conquest links name maps of the game.
  for (const auto& world : parameters->Worlds) {
    for (const auto& link : world->Neighbours) {
      EXPECT_TRUE(mapIds.count(link.Map->id)) << world->id;
      for (const auto& next : link.Neighbours) EXPECT_TRUE(mapIds.count(next->id)) << world->id;
    }
    // Conquest progression opens the next world once every map of this one has been played.
    std::set<std::string> reached = ConquerableMaps(*world);
    for (const auto& map : world->maps) EXPECT_TRUE(reached.count(map->id)) << map->id << " is never opened";
  }
}

TEST_F(PackagedWorldsTest, EveryWorldHasItsColumnsInTheRewardsSheet) {
  std::shared_ptr<GameParameters> parameters = GameParameters::LoadPackaged();
  ASSERT_NE(parameters, nullptr);
  std::optional<std::string> sheet = engine::Resources::ReadStreamingAsset("RemoteConfigModel/Data/Rewards.json");
  ASSERT_TRUE(sheet);
  // Columns "w<world number>_<chest kind>" follow the world list's order.
  const engine::json::Json rewards = engine::json::Json::parse(*sheet);
  std::set<std::string> worldColumns;
  for (const auto& column : rewards.at(0).at("structure").items()) {
    if (column.key() != "id") worldColumns.insert(column.key().substr(0, column.key().find('_')));
  }
  EXPECT_EQ(worldColumns.size(), parameters->Worlds.size());
  for (std::size_t i = 0; i < parameters->Worlds.size(); ++i) {
    EXPECT_TRUE(worldColumns.count("w" + std::to_string(i + 1))) << parameters->Worlds[i]->id;
  }
}

}  // namespace
