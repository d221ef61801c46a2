#include <gtest/gtest.h>

#include "game/config/ModelProcessor.h"
#include "game/config/RCM_BuildingsData.h"
#include "game/config/RCM_Chests.h"
#include "game/config/RCM_Constants.h"
#include "game/config/RCM_IslandXP.h"
#include "game/config/RCM_Rewards.h"
#include "game/config/RCM_Shop.h"

namespace {

using namespace brelmoss;

// One row per sheet with every column set to its own value, keys spelt as the sheets spell them.
const char* const AllColumns = R"([
{"name":"BuildingsData","structure":{},"items":[{"id":"TowerSpeed","world":"w","name":"Speed tower","price":1,
 "level_unlock_id":2,"coins_generated":3,"stock_coins":4,"buiding_type":"Tower","xp":5,"unique":true,"upgrade":true,
 "upgrade_01_price":6,"upgrade_02_price":7,"upgrade_03_price":8,"upgrade_04_price":9,"upgrade_05_price":10,
 "upgrade_fragment_01":11,"upgrade_fragment_02":12,"ability_unlocked":"T_SPEED","description":"d"}]},
{"name":"Chests","structure":{},"items":[{"id":"Gold","title":"t","chance":1,"openTime":2,"fragmentCount":3}]},
{"name":"Constants","structure":{},"items":[{"id":"c","value":0.25}]},
{"name":"IslandXP","structure":{},"items":[{"id":"1","xp":100}]},
{"name":"Rewards","structure":{},"items":[{"id":"ground","w1_1":1,"w1_2":2,"w1_3":3,"w2_1":4,"w2_2":5,"w2_3":6,
 "w3_1":7,"w3_2":8,"w3_3":9,"w4_1":10,"w4_2":11,"w4_3":12,"w5_1":13,"w5_2":14,"w5_3":15}]},
{"name":"Shop","structure":{},"items":[{"id":"QuickRefill","title":"t","gems":1,"chest1":2,"chest2":3,"chest3":4,
 "show_in_shop":true,"inapp":true,"hardcurrency_price":5,"displayed_quantity":"x6","category":"c","ui_type":"box",
 "dollar_price":7}]}
])";

class SheetRecordsTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(ModelProcessor::ProcessConfigModelData(AllColumns), ""); }
  void TearDown() override { ModelProcessor::InitConfigModelData(); }
};

TEST_F(SheetRecordsTest, BuildingsRowsReadEveryColumn) {
  const RCM_BuildingsData& row = *ModelProcessor::GetConfigModel<RCM_BuildingsData>()->Find("TowerSpeed");
  EXPECT_EQ(row.Id(), "TowerSpeed");
  EXPECT_EQ(row.World(), "w");
  EXPECT_EQ(row.Name(), "Speed tower");
  EXPECT_EQ(row.Price(), 1);
  EXPECT_EQ(row.Level_unlock_id(), 2);
  EXPECT_EQ(row.Coins_generated(), 3);
  EXPECT_EQ(row.Stock_coins(), 4);
  EXPECT_EQ(row.Buiding_type(), "Tower");
  EXPECT_EQ(row.Xp(), 5);
  EXPECT_TRUE(row.Unique());
  EXPECT_TRUE(row.Upgrade());
  EXPECT_EQ(row.Upgrade_01_price(), 6);
  EXPECT_EQ(row.Upgrade_02_price(), 7);
  EXPECT_EQ(row.Upgrade_03_price(), 8);
  EXPECT_EQ(row.Upgrade_04_price(), 9);
  EXPECT_EQ(row.Upgrade_05_price(), 10);
  EXPECT_EQ(row.Upgrade_fragment_01(), 11);
  EXPECT_EQ(row.Upgrade_fragment_02(), 12);
  EXPECT_EQ(row.Ability_unlocked(), "T_SPEED");
  EXPECT_EQ(row.Description(), "d");
}

TEST_F(SheetRecordsTest, ChestConstantAndIslandRowsReadEveryColumn) {
  const RCM_Chests& chest = *ModelProcessor::GetConfigModel<RCM_Chests>()->Find("Gold");
  EXPECT_EQ(chest.Title(), "t");
  EXPECT_EQ(chest.Chance(), 1);
  EXPECT_EQ(chest.OpenTime(), 2);
  EXPECT_EQ(chest.FragmentCount(), 3);
  EXPECT_EQ(ModelProcessor::GetConfigModel<RCM_Constants>()->Find("c")->Value(), 0.25f);
  EXPECT_EQ(ModelProcessor::GetConfigModel<RCM_IslandXP>()->Find("1")->Xp(), 100);
}

TEST_F(SheetRecordsTest, RewardRowsReadTheFifteenWeightsInWorldThenKindOrder) {
  const RCM_Rewards& row = *ModelProcessor::GetConfigModel<RCM_Rewards>()->Find("ground");
  const int weights[] = {row.W1_1(), row.W1_2(), row.W1_3(), row.W2_1(), row.W2_2(), row.W2_3(), row.W3_1(), row.W3_2(),
                         row.W3_3(), row.W4_1(), row.W4_2(), row.W4_3(), row.W5_1(), row.W5_2(), row.W5_3()};
  for (int i = 0; i < 15; ++i) EXPECT_EQ(weights[i], i + 1) << i;
}

TEST_F(SheetRecordsTest, ShopRowsReadEveryColumn) {
  const RCM_Shop& row = *ModelProcessor::GetConfigModel<RCM_Shop>()->Find("QuickRefill");
  EXPECT_EQ(row.Title(), "t");
  EXPECT_EQ(row.Gems(), 1);
  EXPECT_EQ(row.Chest1(), 2);
  EXPECT_EQ(row.Chest2(), 3);
  EXPECT_EQ(row.Chest3(), 4);
  EXPECT_TRUE(row.Show_in_shop());
  EXPECT_TRUE(row.Inapp());
  EXPECT_EQ(row.Hardcurrency_price(), 5);
  EXPECT_EQ(row.Displayed_quantity(), "x6");
  EXPECT_EQ(row.Category(), "c");
  EXPECT_EQ(row.Ui_type(), "box");
  EXPECT_EQ(row.Dollar_price(), 7);
}

}  // namespace
