/*
 * Drives BuildingSaveData through its own methods and checks the result in its public fields or in
 * its JSON text. Placed pieces form a list in the order they were added, so pieces that share an
 * id are told apart by index or position, while the inventory maps an id to a count.
 */
#include "game/data/BuildingSaveData.h"

#include <gtest/gtest.h>

#include "game/data/SaveRecordJson.h"
#include "tests/support/CapturedLogs.h"

namespace brelmoss {
namespace {

TEST(BuildingSaveData, LoadingLogsThePayloadAndDefaultsAMissingLevelAndXP) {
  testing_support::CapturedLogs logs;
  BuildingSaveData buildings;
  // Values unlike the defaults, so the checks below show that OnLoad resets fields absent from the
  // payload instead of leaving 4 and 70.
  buildings.IslandLevel = 4;
  buildings.IslandXP = 70;
  const std::string payload = R"({"Buildings":[{"Id":"TowerClassic","X":1,"Y":2,"Level":1}]})";
  ASSERT_TRUE(buildings.OnLoad(payload));
  EXPECT_TRUE(logs.ContainsLog(payload));
  EXPECT_EQ(buildings.IslandLevel, 1);
  EXPECT_EQ(buildings.IslandXP, 0);
  EXPECT_TRUE(buildings.BuildingBuilt("TowerClassic"));
}

TEST(BuildingSaveData, BuildingsAreFoundByExactIdFirstEntryWinning) {
  BuildingSaveData buildings;
  buildings.AddBuilding(10, 11, "ground");
  buildings.AddBuilding(12, 13, "ground");
  buildings.AddBuilding(250, 250, "TowerClassic");
  EXPECT_EQ(ToSaveRecordJson(buildings),
            R"({"Buildings":[{"Id":"ground","X":10,"Y":11,"Level":1},{"Id":"ground","X":12,"Y":13,"Level":1},)"
            R"({"Id":"TowerClassic","X":250,"Y":250,"Level":1}],"BuildingInventory":{},"IslandLevel":1,"IslandXP":0})");
  EXPECT_TRUE(buildings.BuildingBuilt("TowerClassic"));
  EXPECT_FALSE(buildings.BuildingBuilt("towerclassic"));
  EXPECT_FALSE(buildings.BuildingBuilt("TowerSpeed"));

  // Only the first "ground" goes from level 1 to 2; the id that was never placed must change
  // nothing.
  buildings.UpgradeBuilding("ground");
  buildings.UpgradeBuilding("TowerSpeed");
  EXPECT_EQ(buildings.Buildings[0].Level, 2);
  EXPECT_EQ(buildings.Buildings[1].Level, 1);

  // The piece at 10,11 goes, so the one at 12,13 moves up to index 0. The absent id removes
  // nothing, leaving two of three entries.
  buildings.RemoveBuilding("ground");
  buildings.RemoveBuilding("TowerSpeed");
  ASSERT_EQ(buildings.Buildings.size(), 2u);
  EXPECT_EQ(buildings.Buildings[0].X, 12);
}

TEST(BuildingSaveData, MoveBuildingMovesOnlyThePieceAtTheOldPosition) {
  struct Case {
    int oldX, oldY;
    const char* id;
    int movedIndex;  // -1: nothing moves
  };
  // X, y and id must all match one piece: 12,11 mixes the coordinates of both pieces, and the last
  // row has a right position with a wrong id.
  const Case cases[] = {
      {12, 13, "ground", 1},
      {10, 11, "ground", 0},
      {12, 11, "ground", -1},
      {12, 13, "TowerClassic", -1},
  };
  for (const Case& c : cases) {
    BuildingSaveData buildings;
    buildings.AddBuilding(10, 11, "ground");
    buildings.AddBuilding(12, 13, "ground");
    buildings.MoveBuilding(c.oldX, c.oldY, 40, 41, c.id);
    for (int i = 0; i < 2; ++i) {
      bool moved = i == c.movedIndex;
      EXPECT_EQ(buildings.Buildings[i].X == 40 && buildings.Buildings[i].Y == 41, moved)
          << c.oldX << "," << c.oldY << " " << c.id << " #" << i;
    }
  }
}

TEST(BuildingSaveData, InventoryCountsPiecesAndDropsAKeyAtZero) {
  BuildingSaveData buildings;
  buildings.AddToInventory("ground", 2);
  buildings.AddToInventory("ground", 3);
  buildings.AddToInventory("H_Bridge", 1);
  buildings.AddToInventory("V_Bridge", 0);
  EXPECT_EQ(buildings.BuildingInventory, (std::map<std::string, int>{{"ground", 5}, {"H_Bridge", 1}, {"V_Bridge", 0}}));

  // H_Bridge falls from 1 to 0 and is dropped, V_Bridge at 0 is dropped rather than going to -1,
  // ground falls from 5 to 4, and an id never added gains no entry.
  buildings.UseFromInventory("H_Bridge");
  buildings.UseFromInventory("V_Bridge");
  buildings.UseFromInventory("ground");
  buildings.UseFromInventory("TowerClassic");
  EXPECT_EQ(buildings.BuildingInventory, (std::map<std::string, int>{{"ground", 4}}));
}

}  // namespace
}  // namespace brelmoss
