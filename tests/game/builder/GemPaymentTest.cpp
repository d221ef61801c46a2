// Gems paid in the builder and elsewhere, and the upgrades of unique buildings.

#include "game/builder/BuilderManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/builder/Building.h"
#include "game/builder/BuilderUIManager.h"
#include "game/config/DataManager.h"
#include "game/config/RCM_BuildingsData.h"
#include "tests/game/builder/BuilderRecordsFixture.h"

namespace builder_test {
namespace {

using brelmoss::BuilderManager;
using brelmoss::Building;
using brelmoss::RCM_BuildingsData;

// The tests set the gem balance, powers and saved buildings directly through the accessors of the
// base fixture and create the components they need by hand. A building component and its saved
// record are therefore two separate things here, and a test that follows an upgrade into the
// record has to prepare both.
class GemPaymentTest : public BuilderRecordsFixture {
 protected:
  static std::shared_ptr<const RCM_BuildingsData> Row(const std::string& id) {
    return brelmoss::DataManager::GetElement<RCM_BuildingsData>(id);
  }
  // A standing building of `id` at `level`, its upgrade price set.
  static Building& Standing(const std::string& id, int level) {
    // Id and level are set before Refresh because the upgrade price depends on both: TowerSpeed
    // costs 60 at level 1 and 150 at level 2. Each call creates a new object and gives it no place
    // on the island.
    auto* building = engine::GameObject::Create(id)->AddComponent<Building>();
    building->Id = id;
    building->SetLevel(level);
    building->Refresh();
    return *building;
  }
};

TEST_F(GemPaymentTest, PayingSpendsOnlyWhatThePlayerHas) {
  struct Case {
    int gems;
    int cost;
    bool paid;
    int left;
  };
  // Zero is paid with any balance; a negative cost would give gems and is refused.
  const Case cases[] = {{100, 60, true, 40}, {100, 100, true, 0}, {59, 60, false, 59}, {0, 0, true, 0}, {10, -5, false, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.gems) + " gems, cost " + std::to_string(c.cost));
    Gems() = c.gems;
    // CanBuy is asked before Pay, which may change the balance. It only compares cost with
    // balance, so it accepts -5 with 10 gems; the refusal of a negative cost comes from Pay alone.
    EXPECT_EQ(BuilderManager::CanBuy(c.cost), c.cost <= c.gems);
    EXPECT_EQ(BuilderManager::Pay(c.cost), c.paid);
    EXPECT_EQ(Gems(), c.left);
  }
  // One "Spend" per payment made, none for a refusal; the balance reaches the backend.
  EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{R"(Spend {"quantity":60,"remaining":40})",
                                                         R"(Spend {"quantity":100,"remaining":0})",
                                                         R"(Spend {"quantity":0,"remaining":0})"}));
  // 10 is the balance of the last, refused case. The saved text therefore follows the current
  // balance, not the 0 that was left by the last payment made.
  EXPECT_NE(Saved(Storage().CurrencyStorage).find(R"("HardCurrency":10)"), std::string::npos);
  EXPECT_TRUE(logs.ContainsError("Pay: refused a negative cost of -5 gems"));
}

TEST_F(GemPaymentTest, PayingInTheBuilderRefreshesItsGemCounter) {
  auto* screen = engine::GameObject::Create("Builder UI")->AddComponent<brelmoss::BuilderUIManager>();
  screen->references.FeezText = engine::GameObject::Create("Gems")->AddComponent<engine::Text>();
  Gems() = 500;
  // The counter is compared right after the payment with no frame in between, so Pay itself has to
  // bring the text to 500 - 150 = 350.
  ASSERT_TRUE(BuilderManager::Pay(150));
  EXPECT_EQ(screen->references.FeezText->text(), "350");
}

TEST_F(GemPaymentTest, UpgradePricesFollowTheLevel) {
  // The cases below keep raw pointers to these rows, so both shared pointers must stay in scope
  // until the loop is done.
  const auto tower = Row("TowerSpeed");
  const auto bonus = Row("BonusFire");
  struct Case {
    const RCM_BuildingsData* row;
    int level;
    int price;
  };
  // Prices by level 1 to 5 only; a row whose upgrades are not priced costs nothing.
  const Case cases[] = {{tower.get(), 1, 60}, {tower.get(), 2, 150}, {tower.get(), 5, 1200},
                        {tower.get(), 0, 0},  {tower.get(), 6, 0},   {bonus.get(), 1, 0}};
  for (const Case& c : cases) EXPECT_EQ(BuilderManager::ExtractUpgradePrice(*c.row, c.level), c.price) << c.level;
  // These two amounts are the limits that the upgrade tests build on: 10 fragments to leave level
  // 1 and 20 to leave level 2.
  EXPECT_EQ(Standing("TowerSpeed", 1).GetNextUpgradeFragments(), 10);
  EXPECT_EQ(Standing("TowerSpeed", 2).GetNextUpgradeFragments(), 20);
}

TEST_F(GemPaymentTest, ABuildingIsUpgradableWithItsPowerAndEnoughFragmentsBelowLevelThree) {
  struct Case {
    int fragments;  // -1: the player does not hold the power
    int level;
    bool upgradable;
  };
  // Each limit is tried at the exact amount and one below it. The 100 fragments at level 3 leave
  // the level as the only reason to refuse.
  const Case cases[] = {{10, 1, true}, {9, 1, false}, {20, 2, true}, {19, 2, false}, {100, 3, false}, {-1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fragments) + " fragments at level " + std::to_string(c.level));
    // Powers from the previous case would otherwise remain, and the -1 case would find T_SPEED
    // still held.
    Abilities().Abilities.clear();
    if (c.fragments >= 0) Owns("T_SPEED", c.level, c.fragments);
    EXPECT_EQ(BuilderManager::IsUpgradable(Standing("TowerSpeed", c.level)), c.upgradable);
  }
  // A building without a power, or without its row, never is.
  EXPECT_FALSE(BuilderManager::IsUpgradable(Standing("Factory", 1)));
  EXPECT_FALSE(BuilderManager::IsUpgradable(Standing("Nowhere", 1)));
}

TEST_F(GemPaymentTest, AnUpgradePaysSpendsFragmentsAndRaisesBuildingAndPower) {
  // The amounts cover exactly two upgrades with a remainder: 35 - 10 - 20 leaves 5 fragments, and
  // 300 - 60 - 150 leaves 90 gems.
  Owns("T_SPEED", 1, 35);
  Island().AddBuilding(249, 244, "TowerSpeed");
  Gems() = 300;
  Building& tower = Standing("TowerSpeed", 1);

  ASSERT_TRUE(tower.Upgrade());
  // The first upgrade has already renewed the price from 60 to 150; the test does not call Refresh
  // again, and the second upgrade pays the new price.
  EXPECT_EQ(tower.UpgradePrice(), 150);
  ASSERT_TRUE(tower.Upgrade());
  EXPECT_EQ(tower.Level(), 3);
  EXPECT_EQ(Gems(), 90);
  EXPECT_EQ(Abilities().GetAbility("T_SPEED")->FragmentCount, 5);
  EXPECT_EQ(Abilities().GetAbility("T_SPEED")->Level, 3);
  EXPECT_EQ(Island().Buildings.front().Level, 3);
  // At the top level nothing more happens, whatever the player holds.
  Abilities().GetAbility("T_SPEED")->FragmentCount = 100;
  EXPECT_FALSE(tower.Upgrade());
  EXPECT_EQ(tower.Level(), 3);
  EXPECT_TRUE(logs.ContainsWarning("Upgrade: TowerSpeed cannot be upgraded from level 3"));

  // Two upgrades give four events, each payment before its upgrade, and the refused third attempt
  // adds none. Price is what was paid to reach Level, so level 2 goes with 60.
  EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{
                                   R"(Spend {"quantity":60,"remaining":240})",
                                   R"(Upgrade {"BuildingId":"TowerSpeed","Level":2,"Price":60})",
                                   R"(Spend {"quantity":150,"remaining":90})",
                                   R"(Upgrade {"BuildingId":"TowerSpeed","Level":3,"Price":150})"}));
  EXPECT_NE(Saved(Storage().BuildingStorage).find(R"("Level":3)"), std::string::npos);
  // The count is the 100 set by hand above, so the refused attempt took no fragments.
  EXPECT_NE(StoredRecord(Storage().AbilityStorage).find(R"({"Id":"T_SPEED","Level":3,"FragmentCount":100})"),
            std::string::npos);
}

TEST_F(GemPaymentTest, AnUpgradeWithoutTheGemsOrTheFragmentsChangesNothing) {
  Island().AddBuilding(249, 244, "TowerSpeed");
  struct Case {
    int gems;
    int fragments;
  };
  // Each case misses one condition by one: 59 gems against a price of 60, then 9 fragments against
  // 10. The second also shows that missing fragments are noticed before gems are taken, since all
  // 500 remain.
  for (const Case& c : {Case{59, 10}, Case{500, 9}}) {
    SCOPED_TRACE(std::to_string(c.gems) + " gems, " + std::to_string(c.fragments) + " fragments");
    Abilities().Abilities.clear();
    Owns("T_SPEED", 1, c.fragments);
    Gems() = c.gems;
    Building& tower = Standing("TowerSpeed", 1);
    EXPECT_FALSE(tower.Upgrade());
    EXPECT_EQ(tower.Level(), 1);
    EXPECT_EQ(Gems(), c.gems);
    EXPECT_EQ(Abilities().GetAbility("T_SPEED")->FragmentCount, c.fragments);
    EXPECT_EQ(Abilities().GetAbility("T_SPEED")->Level, 1);
    EXPECT_EQ(Island().Buildings.front().Level, 1);
  }
  // Checked after the loop, so it covers both refusals.
  EXPECT_TRUE(AnalyticsEvents().empty());
}

TEST_F(GemPaymentTest, AnUnpricedUpgradeCostsNoGemsButStillNeedsFragments) {
  Island().AddBuilding(240, 252, "BonusFire");
  Gems() = 0;
  // BonusFire has no price at level 1, so a balance of 0 is enough, while the upgrade uses up all
  // 5 fragments.
  Owns("P_FIRE", 1, 5);
  Building& bonus = Standing("BonusFire", 1);
  EXPECT_TRUE(bonus.Upgrade());
  EXPECT_EQ(bonus.Level(), 2);
  EXPECT_EQ(Abilities().GetAbility("P_FIRE")->FragmentCount, 0);
  EXPECT_EQ(Abilities().GetAbility("P_FIRE")->Level, 2);
}

}  // namespace
}  // namespace builder_test
