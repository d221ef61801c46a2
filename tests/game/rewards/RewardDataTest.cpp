/*
 * Checks how the reward tables are built from three sheets and how chests are drawn from them.
 * Tests write rows as JSON, turn them into typed sheets, and hand these to RewardData together
 * with a fixed buildings sheet that links row ids to powers. Questions about a chest's kind, a
 * row's item and a power's worlds are exact, while drawn contents are checked over many seeds or
 * many chests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/io/JsonRecord.h"
#include "game/rewards/RewardData.h"
#include "tests/game/data/PlayerDataFixture.h"

namespace {

using namespace brelmoss;
using ChestType = LootboxParameters::ChestType;
using engine::json::Json;

// A sheet of row type T from JSON rows, in order.
template <class T>
std::shared_ptr<const SheetTable<T>> Sheet(const Json& rows) {
  auto table = std::make_shared<SheetTable<T>>();
  for (const Json& json : rows) {
    // Declared inside the loop so that a column missing from one row keeps its default and does
    // not inherit the value of the row before.
    T row;
    std::string error;
    // A fatal assertion cannot be used in a function that returns a value, so a bad row fails the
    // test but the loop goes on.
    EXPECT_TRUE(engine::json::FromJsonValue(json, row, &error)) << error;
    table->Add(std::move(row));
  }
  return table;
}

// Weights for every world and kind of a rewards row.
Json Weights(const std::string& id, int weight) {
  Json row = {{"id", id}};
  for (int world = 1; world <= 5; ++world) {
    // Columns count worlds and kinds from 1, while the calls count worlds from 0: w2_3 is gold in
    // world 1.
    for (int kind = 1; kind <= 3; ++kind) row["w" + std::to_string(world) + "_" + std::to_string(kind)] = weight;
  }
  return row;
}

// The arguments are the chances of the three kinds. The fragment count sets how much a chest
// draws, so a wood chest aims at 3 pieces and a gold one at 8.
Json Chests(int wood, int silver, int gold) {
  return Json::array({{{"id", "Wood"}, {"chance", wood}, {"openTime", 1800}, {"fragmentCount", 3}},
                      {{"id", "Silver"}, {"chance", silver}, {"openTime", 7200}, {"fragmentCount", 5}},
                      {{"id", "Gold"}, {"chance", gold}, {"openTime", 28800}, {"fragmentCount", 8}}});
}

// One row for each case of the lookup: a power id in lower case, one that matches exactly, one
// without parameters, and a building that is neither tower nor bonus.
Json Buildings() {
  return Json::array({{{"id", "TowerSpeed"}, {"buiding_type", "Tower"}, {"ability_unlocked", "t_speed"}},
                      {{"id", "BonusConvert"}, {"buiding_type", "Bonus"}, {"ability_unlocked", "P_CONVERT"}},
                      {{"id", "BonusNothing"}, {"buiding_type", "Bonus"}, {"ability_unlocked", "P_UNKNOWN"}},
                      {{"id", "Factory"}, {"buiding_type", "Factory"}, {"ability_unlocked", ""}}});
}

class RewardDataTest : public testing_support::PlayerDataFixture {
 protected:
  RewardDataTest() {
    ground = std::make_shared<GroundItemParameters>();
    ground->Id = "ground";
    bridge = std::make_shared<GroundItemParameters>();
    bridge->Id = "H_Bridge";
    // The land pieces are put into the shared parameters before the app is created and the tables
    // are built.
    parameters->GroundParameter = engine::AssetRef<GroundItemParameters>("items/ground", ground);
    parameters->BridgeParameters = {engine::AssetRef<GroundItemParameters>("items/H_Bridge", bridge)};
    CreateApp();
  }

  RewardData Tables(const Json& rewards, const Json& chests = Chests(70, 25, 5)) {
    return RewardData(Sheet<RCM_Rewards>(rewards), Sheet<RCM_BuildingsData>(Buildings()), Sheet<RCM_Chests>(chests));
  }

  std::shared_ptr<GroundItemParameters> ground;
  std::shared_ptr<GroundItemParameters> bridge;
};

TEST_F(RewardDataTest, ChestKindsFollowTheSheetsRunningShares) {
  RewardData tables = Tables(Json::array({Weights("ground", 1)}));
  EXPECT_EQ(tables.PickChestType(0.0f), ChestType::WOOD);
  // Chances of 70, 25 and 5 give running shares of 0.70, 0.95 and 1. The upper bound belongs to
  // the kind, so exactly 0.70 is still wood, 0.71 is silver and 0.96 is gold.
  EXPECT_EQ(tables.PickChestType(0.70f), ChestType::WOOD);
  EXPECT_EQ(tables.PickChestType(0.71f), ChestType::SILVER);
  EXPECT_EQ(tables.PickChestType(0.96f), ChestType::GOLD);

  // A row of another id passes its share on to the rows after it.
  Json withOther = Json::array({{{"id", "Diamond"}, {"chance", 50}}, {{"id", "Wood"}, {"chance", 50}}});
  // A roll of 0.3 lies in Diamond's half of the total, 0 to 0.5, and so falls through to wood.
  EXPECT_EQ(Tables(Json::array(), withOther).PickChestType(0.3f), ChestType::WOOD);
  // All chances 0 always give wood.
  EXPECT_EQ(Tables(Json::array(), Chests(0, 0, 0)).PickChestType(0.5f), ChestType::WOOD);
  EXPECT_EQ(tables.ChestOpenTimes.at(ChestType::WOOD), 1800);
}

TEST_F(RewardDataTest, RowsBecomeGroundOrFragmentsOfTheUnlockedPowerIgnoringCase) {
  RewardData tables = Tables(Json::array());
  EXPECT_EQ(tables.FindItemParameters("Ground"), ground);
  auto speed = std::dynamic_pointer_cast<FragmentItemParameters>(tables.FindItemParameters("towerspeed"));
  ASSERT_TRUE(speed);
  // The id comes from the tower's parameters and not from the sheet, which spells it t_speed.
  EXPECT_EQ(speed->Id, "T_SPEED");
  EXPECT_EQ(speed->ability.get(), parameters->GetTowerParameters("T_SPEED").get());
  // A row whose power has no parameters, a building of another type and an id in no sheet all give
  // null.
  EXPECT_EQ(tables.FindItemParameters("BonusNothing"), nullptr);
  EXPECT_EQ(tables.FindItemParameters("Factory"), nullptr);
  EXPECT_EQ(tables.FindItemParameters("nothing"), nullptr);
}

TEST_F(RewardDataTest, PowersAreAllowedInTheWorldsWhoseChestsCanHoldThem) {
  Json speed = Weights("TowerSpeed", 0);
  // The only weight above zero for this power, so it is allowed in world 1 and nowhere else.
  speed["w2_3"] = 4;
  RewardData tables = Tables(Json::array({Weights("BonusConvert", 2), speed, Weights("Unknown", 9)}));
  const TowerParameters* towerSpeed = parameters->GetTowerParameters("T_SPEED").get();
  const BallParameters* convert = parameters->GetBallParameters("P_CONVERT").get();
  EXPECT_FALSE(tables.TowerAllowedInWorld(towerSpeed, 0));
  EXPECT_TRUE(tables.TowerAllowedInWorld(towerSpeed, 1));
  EXPECT_TRUE(tables.BonusAllowedInWorld(convert, 4));
  // Worlds 0 to 4 exist. Out-of-range worlds are refused here, whereas a chest for a later world
  // falls back to the last table.
  EXPECT_FALSE(tables.BonusAllowedInWorld(convert, 5));
  EXPECT_FALSE(tables.BonusAllowedInWorld(convert, -1));
  EXPECT_FALSE(tables.TowerAllowedInWorld(parameters->GetTowerParameters("T_OLD").get(), 1));
}

TEST_F(RewardDataTest, ChestsDrawFromTheirWorldsTableAndLaterWorldsUseTheLast) {
  Json convert = Weights("BonusConvert", 0);
  convert["w5_1"] = 10;
  RewardData tables = Tables(Json::array({convert}));
  // World 4 is the last one with columns, and 7 has to use the same table. Both chests hold the
  // wood count of 3, merged into a single entry.
  for (int world : {4, 7}) {
    std::vector<ItemQuantity> chest = tables.GetNewChest(world, ChestType::WOOD);
    ASSERT_EQ(chest.size(), 1u) << world;
    EXPECT_EQ(chest[0].Item->Id, "P_CONVERT");
    EXPECT_EQ(chest[0].Quantity, 3);
  }
  // All weights of this world are zero, so nothing can be drawn and the draw has to end with an
  // empty chest.
  EXPECT_TRUE(tables.GetNewChest(0, ChestType::WOOD).empty());
  // The log names the world that was asked for, not the one whose table was used.
  EXPECT_TRUE(logs.ContainsLog("<color=red> CHEST REQUEST </color> 7"));
}

TEST_F(RewardDataTest, APassKeepsEachEntryByItsShareAndTheLastPassIsKeptWhole) {
  RewardData tables = Tables(Json::array({Weights("BonusConvert", 1), Weights("TowerSpeed", 1)}));
  std::set<std::size_t> sizes;
  for (int seed = 0; seed < 200; ++seed) {
    engine::Random::InitState(seed);
    std::vector<ItemQuantity> chest = tables.GetNewChest(0, ChestType::WOOD);
    int drawn = 0;
    for (const ItemQuantity& entry : chest) drawn += entry.Quantity;
    // At least 3 and not exactly 3: because the last pass is kept whole, one that starts just
    // short of the count and keeps both items takes the total past it.
    EXPECT_GE(drawn, 3);
    sizes.insert(chest.size());
  }
  // Each entry holds half of the weight, so some chests end up with one item and others with both,
  // but never with an empty list.
  EXPECT_EQ(sizes, (std::set<std::size_t>{1, 2}));
}

TEST_F(RewardDataTest, LandPiecesComeOutAsBridgesAboutOneTimeInFive) {
  RewardData tables = Tables(Json::array({Weights("ground", 1)}));
  int bridges = 0, grounds = 0;
  // Seeded once for the whole run, which makes the measured share the same every time.
  engine::Random::InitState(7);
  for (int chest = 0; chest < 400; ++chest) {
    // Pieces are told apart by comparing the item with the fixture's bridge object, not by id;
    // whatever is not that object counts as ground.
    for (const ItemQuantity& entry : tables.GetNewChest(0, ChestType::GOLD)) {
      (entry.Item.shared() == bridge ? bridges : grounds) += entry.Quantity;
    }
  }
  // 400 gold chests of 8 pieces make 3200 pieces, and any share from 0.15 to 0.25 passes. The cast
  // avoids an integer division, which would give 0.
  const double share = static_cast<double>(bridges) / (bridges + grounds);
  EXPECT_NEAR(share, 0.2, 0.05);
}

TEST_F(RewardDataTest, NoSheetsGiveEmptyChestsAndSaySo) {
  RewardData tables(nullptr, nullptr, nullptr);
  EXPECT_TRUE(tables.GetNewChest(0, ChestType::SILVER).empty());
  // The message gives the kind as its enum value, where silver is 1. Without a chest sheet the
  // kind falls back to wood, as it does when all chances are 0.
  EXPECT_TRUE(logs.ContainsError("No reward table for chest kind 1"));
  EXPECT_EQ(tables.GetChestType(0), ChestType::WOOD);
}

}  // namespace
