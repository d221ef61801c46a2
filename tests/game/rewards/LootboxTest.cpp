/*
 * Checks how lootboxes draw their contents and when a held one may be opened, then loads the
 * packaged assets and sheets to see that they are usable together. The draw tests build small
 * lootboxes in memory and compare results over many seeds. The packaged test goes through the real
 * App and DataManager instead, so it fails when the content is broken even if the code is right.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/io/Assets.h"
#include "game/app/App.h"
#include "game/config/DataManager.h"
#include "game/rewards/LootboxSlots.h"
#include "game/rewards/RewardData.h"
#include "tests/game/data/PlayerDataFixture.h"

namespace {

using namespace brelmoss;

engine::AssetRef<ItemParameters> Material(const std::string& id) {
  auto item = std::make_shared<MaterialItemParameters>();
  item->Id = id;
  return engine::AssetRef<ItemParameters>("items/" + id, item);
}

class LootboxTest : public testing_support::PlayerDataFixture {};

TEST_F(LootboxTest, OldVariantDrawsCountEachDistinctItemInTheOrderOfFirstDraws) {
  CreateApp(/*oldVersion=*/true);
  LootboxParameters lootbox;
  lootbox.RewardCount = 2;
  const auto a = Material("A"), b = Material("B");
  // Each possible content is an item with a quantity, followed by its weight. The quantity of 7
  // never shows up in the outcomes: a draw counts as one, whatever the entry says.
  lootbox.PossibleContent = {{{a, 7}, 3.0f}, {{b, 7}, 1.0f}};
  std::set<std::string> outcomes;
  for (int seed = 0; seed < 100; ++seed) {
    // A seed per round keeps the run repeatable, and a hundred of them are enough to meet all four
    // outcomes although B has only one chance in four per draw.
    engine::Random::InitState(seed);
    std::string outcome;
    for (const ItemQuantity& entry : lootbox.OpenLootbox()) outcome += entry.Item->Id + std::to_string(entry.Quantity);
    outcomes.insert(outcome);
  }
  // Two draws of the same item merge into one entry, as in A2. A1B1 and B1A1 differ only in which
  // item was drawn first.
  EXPECT_EQ(outcomes, (std::set<std::string>{"A2", "B2", "A1B1", "B1A1"}));
}

TEST_F(LootboxTest, AnOldLootboxWithNothingToDrawGivesNothingAndSaysSo) {
  CreateApp(/*oldVersion=*/true);
  LootboxParameters lootbox;
  lootbox.Id = "L_EMPTY";
  EXPECT_TRUE(lootbox.OpenLootbox().empty());
  EXPECT_TRUE(logs.ContainsError("Lootbox L_EMPTY has no PossibleContent"));
}

TEST_F(LootboxTest, ASlotLootboxOpensOnceItsRemainingTimeIsBelowZero) {
  LootboxParameters asset;
  asset.OpeningDurationInS = 60;
  LootboxSaveData::Data held;
  held.ClaimTime = 1000;
  // 1000 + 60 - 1060 = 0 still counts as waiting; one second later the result is -1 and the
  // lootbox may be opened.
  EXPECT_EQ(RemainingSeconds(held, asset, 1060), 0);
  EXPECT_EQ(RemainingSeconds(held, asset, 1061), -1);
}

// The packaged content: the tuning asset's lootboxes and pieces load, and the packaged sheets give
// chests with items in every world.
class PackagedRewardsTest : public testing_support::EngineTest {};

TEST_F(PackagedRewardsTest, PackagedLootboxesAndSheetsGiveChestsInEveryWorld) {
  // Drops what earlier tests have loaded, so that the assets are loaded anew here.
  engine::Assets::ClearCache();
  engine::GameObject::Create("App")->AddComponent<App>();
  engine::GameObject::Create("ABTestManager")->AddComponent<ABTestManager>();
  engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
  Step();
  const GameParameters& parameters = App::Parameters();
  ASSERT_EQ(parameters.NewLootBoxParameters.size(), 3u);
  ASSERT_EQ(parameters.LootboxParameters.size(), 3u);
  for (std::size_t kind = 0; kind < 3; ++kind) {
    // Both lists must be ordered by chest kind, with the enum value equal to the index. The size
    // checks above are fatal so that this loop cannot read past the end.
    EXPECT_EQ(static_cast<std::size_t>(parameters.NewLootBoxParameters[kind]->Type), kind);
    EXPECT_EQ(static_cast<std::size_t>(parameters.LootboxParameters[kind]->Type), kind);
    EXPECT_FALSE(parameters.LootboxParameters[kind]->PossibleContent.empty());
  }
  ASSERT_TRUE(parameters.GroundParameter);
  EXPECT_FALSE(parameters.BridgeParameters.empty());
  ASSERT_TRUE(parameters.CurrencyItemParameters);

  const RewardData* tables = DataManager::RewardInfos();
  // Fatal, because the loop below dereferences the tables.
  ASSERT_NE(tables, nullptr);
  for (int world = 0; world < 5; ++world) {
    for (auto kind : {LootboxParameters::ChestType::WOOD, LootboxParameters::ChestType::GOLD}) {
      EXPECT_FALSE(tables->GetNewChest(world, kind).empty()) << world;
    }
  }
}

}  // namespace
