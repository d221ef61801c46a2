/*
 * Checks how the builder lays out the island when it opens: the default land and buildings on a
 * first visit, the saved ones on a later visit, and the mix of both when only part was saved. The
 * tests open the builder, change the saved records or settings, open it again and compare the
 * records with what stands on the board. Changes have to be made before the builder is opened
 * again, because the layout and the check for default buildings happen then. The last tests cover
 * the developer key and the lookup of templates and sheet rows.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/input/InputFeed.h"
#include "game/config/ABTestManager.h"
#include "game/config/DataManager.h"
#include "tests/game/builder/BuilderFixture.h"

namespace {

using brelmoss::BoardManager;
using brelmoss::BuildingSaveData;

class IslandLayoutTest : public builder_test::BuilderFixture {
 protected:
  // Saved (x, y) by type code.
  std::map<int, std::set<std::pair<int, int>>> SavedByType() const {
    // Sets drop repeated places, so a cell saved twice under one type would make its set smaller
    // than the saved list.
    std::map<int, std::set<std::pair<int, int>>> byType;
    for (const auto& cell : Cells()) byType[cell.CellType].emplace(cell.X, cell.Y);
    return byType;
  }
  // Keeps the saved order, so comparing the result checks the order of the buildings as well.
  std::vector<std::tuple<std::string, int, int, int>> SavedBuildings() const {
    std::vector<std::tuple<std::string, int, int, int>> saved;
    for (const auto& b : Buildings().Buildings) saved.emplace_back(b.Id, b.X, b.Y, b.Level);
    return saved;
  }
};

TEST_F(IslandLayoutTest, TheFirstVisitLaysOutAndStoresTheDefaultIslandWithItsThreeBuildings) {
  StartBuilder();
  // The three types below add up to this total, 265 + 10 + 10 = 285, so no cell is counted twice
  // and no other type is saved.
  EXPECT_EQ(Cells().size(), 285u);
  auto byType = SavedByType();
  EXPECT_EQ(byType[BoardManager::GROUND_CELL].size(), 265u) << "210 + 25 + 30 ground cells";
  EXPECT_EQ(byType[BoardManager::BRIDGE_V_CELL].size(), 10u);
  EXPECT_EQ(byType[BoardManager::BRIDGE_H_CELL].size(), 10u);
  // At (241, 244) and (255, 244) a vertical bridge meets the horizontal one. Each corner is one
  // cell with one type, so the order in which the bridges are laid decides which type remains.
  EXPECT_TRUE(byType[BoardManager::BRIDGE_H_CELL].count({241, 244}) && byType[BoardManager::BRIDGE_H_CELL].count({255, 244}))
      << "the corners end as horizontal bridges";
  EXPECT_FALSE(byType[BoardManager::BRIDGE_V_CELL].count({241, 244}));
  EXPECT_EQ(Cells().front().X, 238) << "saved column by column, x from low to high";

  using Saved = std::vector<std::tuple<std::string, int, int, int>>;
  EXPECT_EQ(SavedBuildings(), (Saved{{"TowerClassic", 249, 244, 1}, {"BonusBomb", 240, 252, 1}, {"BonusFire", 254, 255, 1}}));
  ASSERT_NE(BuildingAt(249, 244), nullptr);
  EXPECT_EQ(BuildingAt(249, 244)->Id, "TowerClassic");
  EXPECT_EQ(BuildingAt(249, 244)->Level(), 1);
  EXPECT_EQ(BuildingAt(240, 252)->Id, "BonusBomb");
  EXPECT_EQ(BuildingAt(254, 255)->Id, "BonusFire");
  // Board y is world z: cell (254, 255) stands at (254, 0, 255).
  EXPECT_EQ(BuildingAt(254, 255)->transform()->position(), engine::Vector3(254, 0, 255));

  Step(2);
  EXPECT_NE(StoredRecord(Storage().CellStorage), "") << "the save loop writes the island";
  EXPECT_NE(StoredRecord(Storage().BuildingStorage).find("BonusFire"), std::string::npos);
}

TEST_F(IslandLayoutTest, ALaterVisitRebuildsTheSavedIslandAndAddsOnlyAMissingDefaultTower) {
  StartBuilder();
  // The player moved the bomb: the default check goes by id, not by place.
  Buildings().MoveBuilding(240, 252, 239, 251, "BonusBomb");
  // Set between the two visits, because the choice of default tower is looked at when the builder
  // opens.
  brelmoss::SingletonMB<brelmoss::ABTestManager>::Instance()->SetSpeedAsFirstTower(true);
  ReopenBuilder();
  EXPECT_EQ(Cells().size(), 285u) << "no cell added";
  EXPECT_EQ(BuildingAt(239, 251)->Id, "BonusBomb");
  EXPECT_EQ(BuildingAt(240, 252), nullptr);
  // Three buildings from the first visit plus TowerSpeed. The moved bomb is found by its id and
  // not added again.
  ASSERT_EQ(Buildings().Buildings.size(), 4u);
  EXPECT_EQ(Buildings().Buildings.back().Id, "TowerSpeed") << "the other default tower comes too";
  ReopenBuilder();
  EXPECT_EQ(Buildings().Buildings.size(), 4u) << "standing where the classic tower took the cell, it is not added again";
  EXPECT_EQ(Builder().GetUniqueBuiltBuilding("Tower Classic")->Id, "TowerClassic") << "case and blanks do not count";
}

TEST_F(IslandLayoutTest, SavedBuildingsWithoutLandGetTheDefaultIslandFirstAndOneWithoutACellIsSkipped) {
  CreateApp();
  // The record has to be in the store before the hub loads. It holds buildings but no cells, with
  // one building on future default land and one far outside it at (10, 10).
  StoreRecord(Storage().BuildingStorage,
              R"({"Buildings":[{"Id":"BonusFire","X":260,"Y":255,"Level":2},{"Id":"BonusBomb","X":10,"Y":10,"Level":1}]})");
  backend.Connect();
  brelmoss::NakamaPlayerData& hub = CreateHub();
  bool loaded = false;
  // The callback writes to a local variable by reference, so the test waits for it before going
  // on.
  hub.LoadAll([&] { loaded = true; });
  ASSERT_TRUE(StepUntil([&] { return loaded; }));
  // The sheet rows have to be available before the builder opens and looks its buildings up.
  engine::GameObject::Create("DataManager")->AddComponent<brelmoss::DataManager>();
  Step();
  ReopenBuilder();

  EXPECT_EQ(Cells().size(), 285u) << "the default island is laid and saved";
  ASSERT_NE(BuildingAt(260, 255), nullptr) << "the saved fire stands on the new land";
  EXPECT_EQ(BuildingAt(260, 255)->Level(), 2);
  EXPECT_TRUE(logs.ContainsError("Saved building BonusBomb stands on no cell at (10, 10): not placed"));
  EXPECT_EQ(BuildingAt(240, 252), nullptr) << "saved already, so the default bomb is not added a second time";
  // BonusBomb keeps its record although it was not placed, so the count is two saved buildings
  // plus TowerClassic.
  EXPECT_EQ(Buildings().Buildings.size(), 3u) << "the default tower joins the two saved buildings";
}

TEST_F(IslandLayoutTest, TheDeveloperKeyGrantsInDebugBuildsOnly) {
  StartBuilder();
  const int gems = Hub().CurrencySaveState.State.HardCurrency;
  engine::Application::SetIsDebugBuild(false);
  engine::InputFeed::PressKey(engine::KeyCode::C);
  Step();
  // The key is released and a frame passes, so that the second press counts as a new one.
  engine::InputFeed::ReleaseKey(engine::KeyCode::C);
  Step();
  EXPECT_EQ(Hub().CurrencySaveState.State.HardCurrency, gems);
  EXPECT_TRUE(Buildings().BuildingInventory.empty());

  engine::Application::SetIsDebugBuild(true);
  engine::InputFeed::PressKey(engine::KeyCode::C);
  Step();
  EXPECT_EQ(Hub().CurrencySaveState.State.HardCurrency, gems + 1000);
  EXPECT_EQ((Buildings().BuildingInventory), (std::map<std::string, int>{{"H_Bridge", 5}, {"V_Bridge", 5}, {"ground", 10}}));
  const auto* classic = Hub().AbilitySaveState.State.GetAbility("T_CLASSIC");
  ASSERT_NE(classic, nullptr);
  // Only a lower limit is checked, since the power may already hold fragments before the key is
  // pressed.
  EXPECT_GE(classic->FragmentCount, 10);
}

TEST_F(IslandLayoutTest, MissingTemplatesAndRowsAreLoggedAndLeaveUsableDefaults) {
  StartBuilder();
  brelmoss::Building* fallback = Builder().GetBuildingPrefab("NoSuchBuilding");
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->Id, "TowerClassic") << "the first template stands in";

  // A building of its own: the templates have looked their rows up for the building list.
  auto* stray = engine::GameObject::Create("Nameless")->AddComponent<brelmoss::Building>();
  stray->Id = "Nameless";
  // A missing row still gives a usable object with price 0 and empty texts, so callers of Datas
  // need no null check for it.
  EXPECT_EQ(stray->Datas().Price(), 0);
  EXPECT_EQ(stray->Datas().Buiding_type(), "");
  EXPECT_EQ(stray->GetDescription(), "");
  EXPECT_TRUE(logs.ContainsError("DATA NOT FOUND IN MODEL Ombrix.Data.Remote.Config.Model.RCM_BuildingsData => Nameless"));

  // With the list empty there is no first template to fall back on, so even a known id gives null.
  // This comes last because it strips the builder of its templates.
  Builder().references.BuildingsPrefabs.clear();
  EXPECT_EQ(Builder().GetBuildingPrefab("BonusFire"), nullptr);
  EXPECT_TRUE(logs.ContainsError("The builder has no building template: BonusFire cannot be built"));
}

}  // namespace

namespace {

TEST_F(IslandLayoutTest, EveryBuildingOfTheSheetHasItsOwnTemplateAndIcon) {
  StartBuilder();
  auto rows = brelmoss::DataManager::GetAll<brelmoss::RCM_BuildingsData>();
  ASSERT_NE(rows, nullptr);
  for (const brelmoss::RCM_BuildingsData& row : *rows) {
    const brelmoss::Building* prefab = Builder().GetBuildingPrefab(row.Id());
    // A non-null result proves nothing, because an unknown id gets the first template. Comparing
    // the ids reveals that fallback.
    EXPECT_EQ(prefab->Id, row.Id()) << "no template of its own";
    ASSERT_TRUE(prefab->UISprite) << row.Id();
    EXPECT_EQ(prefab->UISprite->width(), 96) << row.Id();
  }
  // The other direction: a template whose id is missing from the sheet would not be noticed by the
  // loop over the rows.
  for (const auto& prefab : Builder().references.BuildingsPrefabs)
    EXPECT_TRUE(rows->Contains(prefab->Id)) << prefab->Id << " has no sheet row";
}

}  // namespace
