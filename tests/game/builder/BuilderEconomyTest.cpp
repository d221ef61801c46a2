// Gems paid in the builder and elsewhere, and the upgrades of unique buildings.

#include "game/builder/BuilderEconomy.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/builder/BuilderUIManager.h"
#include "game/config/DataManager.h"
#include "game/config/RCM_BuildingsData.h"
#include "tests/game/builder/BuilderRecordsFixture.h"

namespace builder_test {
namespace {

using brelmoss::BuilderEconomy;
using brelmoss::RCM_BuildingsData;

// Adds a lookup of building rows to the records fixture, whose gems, abilities and island the
// tests set directly before calling BuilderEconomy.
class BuilderEconomyTest : public BuilderRecordsFixture {
 protected:
  // Callers keep the returned pointer in a variable while they pass its raw pointer on, so the row
  // stays alive for the whole test.
  static std::shared_ptr<const RCM_BuildingsData> Row(const std::string& id) {
    return brelmoss::DataManager::GetElement<RCM_BuildingsData>(id);
  }
};

TEST_F(BuilderEconomyTest, PayingSpendsOnlyWhatThePlayerHas) {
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
    // CanBuy only compares the two numbers, so it says yes to a cost of -5 with 10 gems, which Pay
    // refuses all the same.
    EXPECT_EQ(BuilderEconomy::CanBuy(c.cost), c.cost <= c.gems);
    EXPECT_EQ(BuilderEconomy::Pay(c.cost), c.paid);
    EXPECT_EQ(Gems(), c.left);
  }
  // One "Spend" per payment made, none for a refusal; the balance reaches the backend.
  EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{R"(Spend {"quantity":60,"remaining":40})",
                                                         R"(Spend {"quantity":100,"remaining":0})",
                                                         R"(Spend {"quantity":0,"remaining":0})"}));
  EXPECT_NE(Saved(Storage().CurrencyStorage).find(R"("HardCurrency":10)"), std::string::npos);
  EXPECT_TRUE(logs.ContainsError("Pay: refused a negative cost of -5 gems"));
}

TEST_F(BuilderEconomyTest, PayingInTheBuilderRefreshesItsGemCounter) {
  auto* screen = engine::GameObject::Create("Builder UI")->AddComponent<brelmoss::BuilderUIManager>();
  // Pay is not given the screen; it finds the counter by itself, so the text has to be in place
  // before paying.
  screen->references.FeezText = engine::GameObject::Create("Gems")->AddComponent<engine::Text>();
  Gems() = 500;
  ASSERT_TRUE(BuilderEconomy::Pay(150));
  EXPECT_EQ(screen->references.FeezText->text(), "350");
}

TEST_F(BuilderEconomyTest, UpgradePricesFollowTheLevel) {
  const auto tower = Row("TowerSpeed");
  const auto bonus = Row("BonusFire");
  struct Case {
    const RCM_BuildingsData* row;
    int level;
    int price;
  };
  // The level is the one the building has now: going from 1 to 2 costs 60, from 2 to 3 costs 150.
  // Levels outside the price list (0 and 6), a row without prices and a null row all give 0.
  const Case cases[] = {{tower.get(), 1, 60},  {tower.get(), 2, 150}, {tower.get(), 5, 1200}, {tower.get(), 0, 0},
                        {tower.get(), 6, 0},   {bonus.get(), 1, 0},   {nullptr, 1, 0}};
  for (const Case& c : cases) EXPECT_EQ(BuilderEconomy::ExtractUpgradePrice(c.row, c.level), c.price) << c.level;
  // Fragments are also looked up by the current level: 10 to leave level 1, 20 to leave level 2.
  EXPECT_EQ(BuilderEconomy::GetNextUpgradeFragments(*tower, 1), 10);
  EXPECT_EQ(BuilderEconomy::GetNextUpgradeFragments(*tower, 2), 20);
}

TEST_F(BuilderEconomyTest, ABuildingIsUpgradableWithItsPowerAndEnoughFragmentsBelowLevelThree) {
  const auto tower = Row("TowerSpeed");
  struct Case {
    int fragments;  // -1: the player does not hold the power
    int level;
    bool upgradable;
  };
  // Each threshold is tried exactly and one below: 10 and 9 at level 1, 20 and 19 at level 2. At
  // level 3 even 100 fragments do not help.
  const Case cases[] = {{10, 1, true}, {9, 1, false}, {20, 2, true}, {19, 2, false}, {100, 3, false}, {-1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fragments) + " fragments at level " + std::to_string(c.level));
    // Emptied for each case, or the last one would still find the power given by the case before
    // it.
    Abilities().Abilities.clear();
    if (c.fragments >= 0) Owns("T_SPEED", c.level, c.fragments);
    EXPECT_EQ(BuilderEconomy::IsUpgradable(tower.get(), c.level), c.upgradable);
  }
  // The temporary row lives until the end of the full statement, so its raw pointer stays valid
  // during the call.
  EXPECT_FALSE(BuilderEconomy::IsUpgradable(Row("Factory").get(), 1));
  EXPECT_FALSE(BuilderEconomy::IsUpgradable(nullptr, 1));
}

TEST_F(BuilderEconomyTest, AnUpgradePaysSpendsFragmentsAndRaisesBuildingAndPower) {
  const auto tower = Row("TowerSpeed");
  // 35 fragments cover both upgrades: 35 - 10 - 20 = 5. The gems go from 300 to 240 and then to
  // 90.
  Owns("T_SPEED", 1, 35);
  Island().AddBuilding(249, 244, "TowerSpeed");
  Gems() = 300;

  // Upgrade takes the level by reference and raises it, so the second call already starts from 2
  // and needs 20 fragments.
  int level = 1;
  ASSERT_TRUE(BuilderEconomy::Upgrade(tower.get(), "TowerSpeed", level, 60));
  ASSERT_TRUE(BuilderEconomy::Upgrade(tower.get(), "TowerSpeed", level, 150));
  EXPECT_EQ(level, 3);
  EXPECT_EQ(Gems(), 90);
  EXPECT_EQ(Abilities().GetAbility("T_SPEED")->FragmentCount, 5);
  EXPECT_EQ(Abilities().GetAbility("T_SPEED")->Level, 3);
  // Three levels have to move together: the caller's variable, the power and the building on the
  // island.
  EXPECT_EQ(Island().Buildings.front().Level, 3);
  // At the top level nothing more happens, whatever the player holds.
  Abilities().GetAbility("T_SPEED")->FragmentCount = 100;
  // With a cost of 0 and 100 fragments neither gems nor fragments can be the reason for the
  // refusal; only the level limit is left.
  EXPECT_FALSE(BuilderEconomy::Upgrade(tower.get(), "TowerSpeed", level, 0));
  EXPECT_EQ(level, 3);
  EXPECT_TRUE(logs.ContainsWarning("Upgrade: TowerSpeed cannot be upgraded from level 3"));

  // Each payment is reported before its upgrade, and Level is the one reached. The refused third
  // call adds no event.
  EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{
                                   R"(Spend {"quantity":60,"remaining":240})",
                                   R"(Upgrade {"BuildingId":"TowerSpeed","Level":2,"Price":60})",
                                   R"(Spend {"quantity":150,"remaining":90})",
                                   R"(Upgrade {"BuildingId":"TowerSpeed","Level":3,"Price":150})"}));
  EXPECT_NE(Saved(Storage().BuildingStorage).find(R"("Level":3)"), std::string::npos);
  // The 100 is the count set by hand above; the upgrades themselves left 5.
  EXPECT_NE(StoredRecord(Storage().AbilityStorage).find(R"({"Id":"T_SPEED","Level":3,"FragmentCount":100})"),
            std::string::npos);
}

TEST_F(BuilderEconomyTest, AnUpgradeThePlayerCannotPayChangesNothing) {
  const auto tower = Row("TowerSpeed");
  Owns("T_SPEED", 1, 10);
  Island().AddBuilding(249, 244, "TowerSpeed");
  // One gem short, with exactly the 10 fragments needed, so only the payment can fail. It has to
  // fail before fragments are taken or a level is raised, or the player would be left with half an
  // upgrade.
  Gems() = 59;
  int level = 1;
  EXPECT_FALSE(BuilderEconomy::Upgrade(tower.get(), "TowerSpeed", level, 60));
  EXPECT_EQ(level, 1);
  EXPECT_EQ(Gems(), 59);
  EXPECT_EQ(Abilities().GetAbility("T_SPEED")->FragmentCount, 10);
  EXPECT_EQ(Abilities().GetAbility("T_SPEED")->Level, 1);
  EXPECT_EQ(Island().Buildings.front().Level, 1);
  EXPECT_TRUE(AnalyticsEvents().empty());
}

TEST_F(BuilderEconomyTest, AnUnpricedUpgradeCostsNoGemsButStillNeedsFragments) {
  const auto bonus = Row("BonusFire");
  Island().AddBuilding(240, 252, "BonusFire");
  // BonusFire has no price, so its upgrade costs 0, and Pay accepts 0 even from an empty balance.
  Gems() = 0;
  int level = 1;
  Owns("P_FIRE", 1, 4);
  // Four fragments are one too few, although the price could be paid.
  EXPECT_FALSE(BuilderEconomy::Upgrade(bonus.get(), "BonusFire", level, BuilderEconomy::ExtractUpgradePrice(bonus.get(), level)));
  Abilities().GetAbility("P_FIRE")->FragmentCount = 5;
  // The price is worked out before Upgrade runs, so it belongs to level 1 even though the call
  // changes level. All five fragments are used up.
  EXPECT_TRUE(BuilderEconomy::Upgrade(bonus.get(), "BonusFire", level, BuilderEconomy::ExtractUpgradePrice(bonus.get(), level)));
  EXPECT_EQ(level, 2);
  EXPECT_EQ(Abilities().GetAbility("P_FIRE")->FragmentCount, 0);
}

}  // namespace
}  // namespace builder_test
