#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/builder/BuilderManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/match/BoardManager.h"
#include "game/scenes/Scenes.h"
#include "platform/sdk/Ombrixkit.h"
#include "tests/game/builder/BuilderFixture.h"

namespace {

using brelmoss::BoardManager;
using brelmoss::BuilderManager;
using brelmoss::NakamaPlayerData;

// The real builder scene, reached through its login, over the in-memory backend: each run starts
// the game afresh on the same store.
class IslandEndToEndTest : public builder_test::BuilderFixture {
 protected:
  ~IslandEndToEndTest() override {
    backend.Disconnect();
    platform::Ombrixkit::Reset();
  }

  // A cold start in "Builder", which goes through "NakamaLoginBuilder" and back.
  void Run(bool newAccount) {
    backend.Disconnect();
    engine::Engine::Reset();
    platform::Ombrixkit::Reset();
    brelmoss::RegisterScenes(backend);
    if (!backend.objects.contains(std::string(NakamaPlayerData::ConfigCollection) + "/" + NakamaPlayerData::ConfigKey))
      backend.Store(NakamaPlayerData::ConfigCollection, NakamaPlayerData::ConfigKey, "{}");
    backend.accountIsNew = newAccount;
    platform::Ombrixkit::Start({"new"});
    engine::SceneManager::LoadScene("Builder");
    ASSERT_TRUE(StepUntil([] {
      BuilderManager* builder = BuilderManager::Instance();
      return engine::SceneManager::GetActiveScene().name() == "Builder" && builder && builder->Loaded();
    }));
  }

  // What the island holds: its saved cells and buildings, and the types on the board.
  struct Island {
    std::vector<std::tuple<int, int, int>> cells;
    std::vector<std::tuple<std::string, int, int, int>> buildings;
    std::vector<std::tuple<std::string, int, int>> standing;
    std::vector<int> board;

    bool operator==(const Island&) const = default;
  };
  Island Look() const {
    Island island;
    for (const auto& c : Cells()) island.cells.emplace_back(c.X, c.Y, c.CellType);
    for (const auto& b : Buildings().Buildings) island.buildings.emplace_back(b.Id, b.X, b.Y, b.Level);
    for (brelmoss::Building* b : Builder().GetBuildings())
      island.standing.emplace_back(b->Id, b->Cell->Position.x, b->Cell->Position.y);
    for (int x = 230; x < 280; ++x)
      for (int y = 235; y < 270; ++y) island.board.push_back(Board().CellType(x, y));
    return island;
  }
};

TEST_F(IslandEndToEndTest, AnIslandBuiltInOneRunIsFoundUnchangedInTheNext) {
  Run(true);
  Hub().CurrencySaveState.State.HardCurrency = 500;
  Hub().CurrencySaveState.SetDirty();
  Buildings().AddToInventory("ground", 1);

  // Carry the tower to the big islet, then build a laser tower and a land piece.
  Press(ScreenPointOf(249.0f, 244.0f), 7);
  MoveTo(ScreenPointOf(262.0f, 252.0f), 2);
  Release();
  ASSERT_NE(BuildingAt(262, 252), nullptr);
  ASSERT_TRUE(Builder().BuildOn({260.0f, 0.0f, 255.0f}, *Copy("TowerLaser"), false));
  ASSERT_TRUE(Builder().BuildOn({270.0f, 0.0f, 255.0f}, *Copy("ground"), false));
  Step(5);
  ASSERT_FALSE(Hub().BuildingSaveData.IsDirty());
  ASSERT_FALSE(Hub().CellSaveData.IsDirty());
  const Island built = Look();
  EXPECT_EQ(built.buildings.size(), 4u);
  EXPECT_EQ(built.cells.size(), 289u);

  Run(false);
  EXPECT_EQ(Look(), built);
  EXPECT_EQ(BuildingAt(262, 252)->Id, "TowerClassic");
  EXPECT_EQ(BuildingAt(260, 255)->Level(), 1);
  EXPECT_EQ(Hub().CurrencySaveState.State.HardCurrency, 280);
  EXPECT_EQ(Board().CellType(271, 256), BoardManager::GROUND_CELL);
}

}  // namespace
