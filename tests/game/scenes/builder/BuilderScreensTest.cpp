/*
 * Brings panels of the builder screen into a chosen state, shoots each under its own name and runs
 * the text check on it. SetUp starts the builder with a fixed balance, then a test opens a tab or
 * popup through BuilderUIManager and hands over to ShootAndCheck.
 */
#include <gtest/gtest.h>

#include "game/builder/BuilderManager.h"
#include "game/builder/BuilderUIManager.h"
#include "game/builder/UIBuildingPopup.h"
#include "tests/game/builder/BuilderFixture.h"
#include "tests/support/ScreenShooter.h"

namespace {

using brelmoss::BuilderUIManager;

class BuilderScreensTest : public builder_test::BuilderFixture {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, so nothing is shot without a ready
    // shooter.
    ASSERT_TRUE(shooter.ready());
    StartBuilder();
    Hub().CurrencySaveState.State.HardCurrency = 480;
    Screen().UpdateCoins();
  }
  static BuilderUIManager& Screen() { return *BuilderUIManager::Instance(); }
  brelmoss::Building& Standing(const char* id) const { return *Builder().GetUniqueBuiltBuilding(id); }
  void ShootAndCheck(const char* name) {
    Step(8);
    shooter.Shoot(name);
    testing_support::ScreenShooter::CheckTexts();
  }

  testing_support::ScreenShooter shooter;
};

TEST_F(BuilderScreensTest, TheListOfEachCategory) {
  // The stock is written before ChangeTab, so the list opens with it already in place.
  Buildings().BuildingInventory["ground"] = 3;
  Screen().ChangeTab("Bonus");
  ShootAndCheck("BuilderBonusList");
  Screen().ChangeTab("Ground");
  ShootAndCheck("BuilderLandList");
}

TEST_F(BuilderScreensTest, TheDetailPopupOfTheClassicTowerAndItsColourList) {
  Hub().AbilitySaveState.State.GetAbility("T_CLASSIC")->FragmentCount = 12;
  Screen().OpenBuildingDetail(Standing("TowerClassic"));
  ShootAndCheck("BuilderTowerDetail");
  Screen().references.Popup->OpenColorList();
  ShootAndCheck("BuilderColourList");
}

TEST_F(BuilderScreensTest, TheDetailPopupOfABonusAtItsLastLevel) {
  brelmoss::Building& fire = Standing("BonusFire");
  // The level is set before the popup opens on the building.
  fire.SetLevel(3);
  Screen().OpenBuildingDetail(fire);
  ShootAndCheck("BuilderBonusDetail");
}

TEST_F(BuilderScreensTest, TheBuiltPopup) {
  Screen().OpenBuildingBuiltPopup(Standing("BonusBomb"));
  ShootAndCheck("BuilderBuilt");
}

}  // namespace
