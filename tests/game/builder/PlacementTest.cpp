/*
 * Checks where land, bridges and buildings may be placed, and what a successful or refused build
 * changes. The tests put copies of templates on the default island through the builder and then
 * read the board, the saved records, the gem balance and the events sent. Buildings are paid for
 * in gems, while land and bridges use up pieces from the inventory. A build first has to pass the
 * placement rule and the check of gems or pieces, and a refusal leaves the balance and the saved
 * buildings as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/home/ChipManager.h"
#include "tests/game/builder/BuilderFixture.h"

namespace {

using brelmoss::BoardManager;
using brelmoss::Building;
using Strings = std::vector<std::string>;

class PlacementTest : public builder_test::BuilderFixture {
 protected:
  void SetUp() override { StartBuilder(); }

  // Asks the rule alone: nothing is built or paid, so a table of cases can share one unchanged
  // island in any order. The copy is destroyed each time so that copies do not pile up.
  bool CanBuild(const std::string& id, int x, int y) {
    Building* copy = Copy(id);
    // The board's y is passed as world z, with height 0.
    const bool allowed = Builder().CanBuildOn(Board().GetCellBuilder({float(x), 0.0f, float(y)}), *copy);
    engine::Object::Destroy(copy->gameObject());
    return allowed;
  }
  int& Gems() const { return Hub().CurrencySaveState.State.HardCurrency; }
};

// On the default island: ground x 249..269 y 250..259 (A), x 247..251 y 242..246 (B), x 238..243
// y 250..254 (C); bridges along y 244 and up x 241 and x 255; the tower on (249, 244).
TEST_F(PlacementTest, ThePlacementRuleForLandBridgesAndBuildings) {
  struct Case {
    const char* id;
    int x, y;
    bool allowed;
    const char* why;
  };
  // Pieces of 2 x 2 reach from their cell towards higher x and y. FactoryMill at 269 also covers x
  // 270, the first column past the ground, while at 265 it stays inside. The V_Bridge at y 260 is
  // one above the last ground row, 259, and the H_Bridge at x 248 one left of the first column,
  // 249.
  const Case cases[] = {
      {"ground", 270, 255, true, "a 2 x 2 piece on the grid ring beside A"},
      {"ground", 268, 255, false, "it would cover land"},
      {"ground", 300, 300, false, "it touches no grid marker"},
      {"V_Bridge", 260, 260, true, "a marker just above ground"},
      {"V_Bridge", 243, 243, false, "next to a horizontal bridge only"},
      {"H_Bridge", 243, 243, false, "neither side is ground or a horizontal bridge"},
      {"H_Bridge", 248, 256, true, "a marker just left of ground"},
      {"V_Bridge", 260, 255, false, "not on a grid marker"},
      {"TowerLaser", 260, 255, true, "free ground"},
      {"TowerLaser", 249, 244, false, "the default tower stands there"},
      {"TowerLaser", 270, 255, false, "a grid marker is no ground"},
      {"FactoryMill", 265, 255, true, "its 2 x 2 footprint on free ground"},
      {"FactoryMill", 269, 255, false, "its footprint reaches the grid ring"},
      {"FactoryMill", 253, 244, false, "its footprint reaches a bridge"},
  };
  for (const Case& c : cases) EXPECT_EQ(CanBuild(c.id, c.x, c.y), c.allowed) << c.id << " at " << c.x << "," << c.y << ": " << c.why;
  EXPECT_TRUE(logs.ContainsLog("Cell is ground !"));
}

TEST_F(PlacementTest, GroundStaysOffTheBoardsOuterRing) {
  // Land one cell in from the edge: its ring reaches the edge, where no ground may go.
  Board().CreateBoardCell({1, 5}, BoardManager::GROUND_CELL);
  // The ring of grid cells is not renewed by adding a cell. Without this call there would be no
  // marker at x 0 or 2, and both pieces would be refused for that reason instead.
  Board().UpdateGridCells();
  EXPECT_FALSE(CanBuild("ground", 0, 5));
  EXPECT_TRUE(logs.ContainsLog("(0.00, 0.00, 5.00) not free !"));
  EXPECT_TRUE(CanBuild("ground", 2, 5)) << "inside the ring it is fine";
}

TEST_F(PlacementTest, BuildingAUniqueTowerPaysUnlocksItsPowerAndSavesItAtLevelOne) {
  Gems() = 500;
  // The player has fragments of the power before the tower exists; building it is what sets the
  // power to level 1.
  Builder().DebugEarnFragment(3, "T_LASER");
  // Added first so that its removal can be seen: the build replaces the builder chip with the
  // world chip for the same power.
  brelmoss::ChipManager::Instance()->AddChip("builder.Tower.T_LASER", false);
  const std::size_t saved = Buildings().Buildings.size();
  Building* laser = Copy("TowerLaser");
  ASSERT_TRUE(Builder().BuildOn({260.0f, 0.0f, 255.0f}, *laser, false));

  EXPECT_EQ(Gems(), 500 - 220);
  EXPECT_EQ(laser->Level(), 1);
  EXPECT_EQ(laser->transform()->position(), engine::Vector3(260, 0, 255));
  EXPECT_EQ(BuildingAt(260, 255), laser);
  ASSERT_EQ(Buildings().Buildings.size(), saved + 1);
  EXPECT_EQ(Buildings().Buildings.back().Id, "TowerLaser");
  EXPECT_EQ(Buildings().Buildings.back().Level, 1);
  EXPECT_EQ(Hub().AbilitySaveState.State.GetAbility("T_LASER")->Level, 1);
  EXPECT_TRUE(brelmoss::ChipManager::Instance()->HasChip("world.Tower.T_LASER"));
  EXPECT_FALSE(brelmoss::ChipManager::Instance()->HasChip("builder.Tower.T_LASER"));
  EXPECT_EQ(EventsNamed("Spend"), Strings{R"(Spend {"quantity":220,"remaining":280})"});
  const Strings events = Events();
  EXPECT_EQ(events.back(), R"(Build {"BuildingId":"TowerLaser","Price":220})") << "paid first, then announced";
  EXPECT_TRUE(Hub().BuildingSaveData.IsDirty());
}

TEST_F(PlacementTest, ABuildThePlayerCannotPayOrThatBreaksTheRuleIsRefused) {
  // One gem below the price of 220.
  Gems() = 219;
  const std::size_t saved = Buildings().Buildings.size();
  Building* laser = Copy("TowerLaser");
  EXPECT_FALSE(Builder().BuildOn({260.0f, 0.0f, 255.0f}, *laser, false));
  EXPECT_TRUE(logs.ContainsLog("Not enough gems to build TowerLaser"));
  EXPECT_EQ(Gems(), 219);
  EXPECT_EQ(BuildingAt(260, 255), nullptr);

  // There are now enough gems, so the taken cell is the only reason left to refuse. The same copy
  // can be tried again after a refusal.
  Gems() = 1000;
  EXPECT_FALSE(Builder().BuildOn({249.0f, 0.0f, 244.0f}, *laser, false)) << "the cell is taken";
  EXPECT_EQ(Buildings().Buildings.size(), saved);
  EXPECT_EQ(Gems(), 1000);
  EXPECT_TRUE(Events().empty());
}

TEST_F(PlacementTest, ALandPieceFromTheInventoryBecomesCellsWithoutPayment) {
  Gems() = 50;
  Building* piece = Copy("ground");
  // The place is allowed, as the second attempt shows, so the empty inventory alone causes this
  // refusal.
  EXPECT_FALSE(Builder().BuildOn({270.0f, 0.0f, 255.0f}, *piece, false)) << "no piece owned";

  Buildings().AddToInventory("ground", 2);
  ASSERT_TRUE(Builder().BuildOn({270.0f, 0.0f, 255.0f}, *piece, false));
  // One piece adds four cells to the 285 of the default island but counts as one item of the
  // inventory and sends one event with the new total, 289.
  EXPECT_EQ(Cells().size(), 285u + 4u);
  for (auto [x, y] : {std::pair{270, 255}, {270, 256}, {271, 255}, {271, 256}}) {
    EXPECT_EQ(Board().CellType(x, y), BoardManager::GROUND_CELL) << x << "," << y;
    EXPECT_TRUE(logs.ContainsLog("BUILD " + std::to_string(x) + "," + std::to_string(y)));
  }
  // Column 270 was the ring before. With 270 and 271 now ground, the next marker is at 272.
  EXPECT_EQ(Board().CellType(272, 255), BoardManager::GRID_CELL) << "the ring moves out";
  EXPECT_EQ(Buildings().BuildingInventory.at("ground"), 1);
  EXPECT_EQ(Gems(), 50);
  EXPECT_EQ(Events(), Strings{R"(AddCell {"CellType":"Ground","TotalCells":289})"});

  Buildings().AddToInventory("V_Bridge", 1);
  ASSERT_TRUE(Builder().BuildOn({260.0f, 0.0f, 260.0f}, *Copy("V_Bridge"), false));
  EXPECT_EQ(Board().CellType(260, 260), BoardManager::BRIDGE_V_CELL);
  EXPECT_EQ(Cells().back().CellType, BoardManager::BRIDGE_V_CELL);
  // A count that reaches zero is removed from the map rather than kept as 0.
  EXPECT_FALSE(Buildings().BuildingInventory.contains("V_Bridge")) << "the last piece used";
}

}  // namespace
