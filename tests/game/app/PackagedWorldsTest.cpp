// The packaged worlds and maps: every level is a board the match can play.

#include <gtest/gtest.h>

#include <set>
#include <string>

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

TEST_F(PackagedWorldsTest, TwoWorldsOfThreePlayableMapsWithOneSpawnPerPlayer) {
  std::shared_ptr<GameParameters> parameters = GameParameters::LoadPackaged();
  ASSERT_NE(parameters, nullptr);
  ASSERT_EQ(parameters->Worlds.size(), 2u);

  std::set<std::string> mapIds;
  for (const auto& world : parameters->Worlds) {
    ASSERT_EQ(world->maps.size(), 3u) << world->id;
    for (const auto& map : world->maps) {
      SCOPED_TRACE(map->id);
      EXPECT_TRUE(mapIds.insert(map->id).second) << "map ids are unique in the flattened order";
      ASSERT_TRUE(map->mapTexture);
      Legend legend = Read(*map->mapTexture);
      EXPECT_EQ(legend.other, 0) << "every pixel is a legend colour or water";
      EXPECT_GE(map->maxPlayerCount, 2);
      EXPECT_EQ(legend.spawns, map->maxPlayerCount);
      EXPECT_GE(legend.neutralTowers, 1);
      EXPECT_GT(legend.ground, 100);
    }
  }

  // Conquest links name maps of the game.
  for (const auto& world : parameters->Worlds) {
    for (const auto& link : world->Neighbours) {
      EXPECT_TRUE(mapIds.count(link.Map->id)) << world->id;
      for (const auto& next : link.Neighbours) EXPECT_TRUE(mapIds.count(next->id)) << world->id;
    }
  }
}

}  // namespace
