// The home screens drawn as the player sees them: texts on screen and apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/config/ABTestManager.h"
#include "game/home/HomeUIMain.h"
#include "game/home/HomeUIOfflineReward.h"
#include "game/home/HomeUISettings.h"
#include "game/home/HomeUIStart.h"
#include "game/home/UIPopupNickname.h"
#include "game/home/UIPopupPowerSelection.h"
#include "tests/game/home/HomeFixture.h"
#include "tests/support/ScreenShooter.h"

namespace home_test {
namespace {

using testing_support::ScreenShooter;
using testing_support::ShownText;

class HomeScreensTest : public HomeFixture {
 protected:
  static bool Shows(const std::string& text) {
    const std::vector<ShownText> shown = ScreenShooter::ShownTexts();
    return std::any_of(shown.begin(), shown.end(), [&](const ShownText& t) { return t.text == text; });
  }
  // A popup is looked at alone: the home screen under its dimmer (or slid aside) is left out of the
  // text check.
  void ShootPopup(const std::string& name) {
    Home().ToggleMainCanvas(false);
    Step(12);
    shooter.Shoot(name);
    ScreenShooter::CheckTexts();
  }
  // The nickname popup of a new player stays out of the way of the other screens.
  void ClosePopupsOfANewPlayer() {
    if (auto* nickname = Home().references.NicknamePopup.get()) nickname->gameObject()->SetActive(false);
  }

  ScreenShooter shooter;
};

TEST_F(HomeScreensTest, TheOldVariantsHome) {
  ASSERT_TRUE(shooter.ready());
  StartHome(true);
  Step(12);
  shooter.Shoot("HomeOld");
  EXPECT_TRUE(Shows("WORLD 1"));
  EXPECT_TRUE(Shows("PLAY"));
  ScreenShooter::CheckTexts();
}

TEST_F(HomeScreensTest, TheNewVariantsHome) {
  ASSERT_TRUE(shooter.ready());
  CreatePlayer(false);
  Hub().PlayerSaveData.State.NicknameChoosen = true;
  Hub().CurrencySaveState.State.HardCurrency = 120;
  Played("W1_L1", 1);
  Progression().CurrentLevel = "W1_L2";
  OpenHome();
  Step(12);
  shooter.Shoot("HomeNew");
  EXPECT_TRUE(Shows("120"));
  EXPECT_TRUE(Shows("HOME"));
  ScreenShooter::CheckTexts();
}

TEST_F(HomeScreensTest, TheLevelStartPanel) {
  ASSERT_TRUE(shooter.ready());
  StartHome(true);
  Home().references.mainUi->CALLBACK_BUTTON_StartGame();
  // The menu has slid off the screen's edges to make room.
  ShootPopup("HomeLevelStart");
  EXPECT_TRUE(Shows("Level 1-1"));
  Home().references.start->ShowConfirmPopup();
  ShootPopup("HomeLevelStartConfirm");
}

TEST_F(HomeScreensTest, TheLoadout) {
  ASSERT_TRUE(shooter.ready());
  StartHome(false);
  ClosePopupsOfANewPlayer();
  Home().references.mainUi->CALLBACK_BUTTON_StartGame();
  ShootPopup("HomeLoadout");
  EXPECT_TRUE(Shows("World 1"));
  Home().references.PowerSelectionPopup->ShowTowerSelection();
  ShootPopup("HomeLoadoutTowers");
}

TEST_F(HomeScreensTest, TheWaitingRoom) {
  ASSERT_TRUE(shooter.ready());
  CreatePlayer(false);
  brelmoss::ABTestManager::Instance()->SetNewLoading(true);
  Progression().CurrentLevel = "W1_L4";
  OpenHome();
  ClosePopupsOfANewPlayer();
  Home().StartGameLevel();
  Step(13);
  // The menu has slid off the screen's edges.
  ShootPopup("HomeWaitingRoom");
  EXPECT_TRUE(Shows("Waiting for players"));
}

TEST_F(HomeScreensTest, ThePopups) {
  ASSERT_TRUE(shooter.ready());
  StartHome(false);
  ShootPopup("HomeNickname");
  ClosePopupsOfANewPlayer();

  Home().references.settings->Show();
  ShootPopup("HomeSettings");
  EXPECT_TRUE(Shows("Vibration ON"));
  Home().references.settings->gameObject()->SetActive(false);

  Home().references.offlineReward->SetReward(40);
  Home().references.offlineReward->Show();
  ShootPopup("HomeOfflineReward");
  EXPECT_TRUE(Shows("40"));
}

}  // namespace
}  // namespace home_test
