// The skin, towers and powers screens and the achievement banner drawn as the player sees them:
// texts on screen and apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/app/App.h"
#include "game/home/HomeUIMain.h"
#include "game/home/HomeUIPowers.h"
#include "game/home/HomeUISkins.h"
#include "game/home/HomeUITowers.h"
#include "game/home/UIAchievementManager.h"
#include "tests/game/home/HomeFixture.h"
#include "tests/support/ScreenShooter.h"

namespace home_test {
namespace {

using testing_support::ScreenShooter;
using testing_support::ShownText;

// Each test fills the saved state, opens the home, calls the same callbacks as the buttons and
// takes a picture, then looks for the expected texts among those shown.
class CollectionScreensTest : public HomeFixture {
 protected:
  // Matches a whole text, not a part of it, so "3 / 10" is not found inside a longer label.
  static bool Shows(const std::string& text) {
    const std::vector<ShownText> shown = ScreenShooter::ShownTexts();
    return std::any_of(shown.begin(), shown.end(), [&](const ShownText& t) { return t.text == text; });
  }
  // A sub-screen is looked at alone, over its dimmer.
  void ShootScreen(const std::string& name) {
    // The main canvas stays off afterwards; later screens in a test are opened by calling the
    // callbacks directly.
    Home().ToggleMainCanvas(false);
    Step(12);
    shooter.Shoot(name);
    ScreenShooter::CheckTexts();
  }
  template <class Screen>
  static void View(Screen& screen, const std::string& id) {
    // OnSelectSkin takes an index, so the id is looked up among the items first. An id that no
    // item carries leaves the selection as it was.
    for (const auto& item : screen.Items())
      if (item->Parameters()->Id == id) screen.OnSelectSkin(item->Index());
  }

  ScreenShooter shooter;
};

TEST_F(CollectionScreensTest, TheSkinScreens) {
  ASSERT_TRUE(shooter.ready());
  CreatePlayer(true);
  // The records are set between creating the player and opening the home, so the screens are built
  // from them. Three wins against an objective of 10 give the "3 / 10" checked below.
  Hub().AchievementSaveState.State.Achievements = {{"WonGame", 3}};
  Hub().InventorySaveState.State.BallSkins = {{"B_STAR", -1}};
  OpenHome();
  Home().references.mainUi->CALLBACK_BUTTON_OnOpenBalls();
  View(*Home().references.balls, "B_DICE");
  ShootScreen("HomeBalls");
  EXPECT_TRUE(Shows("Balls"));
  EXPECT_TRUE(Shows("Seasoned player"));
  EXPECT_TRUE(Shows("3 / 10"));
  // Closes the balls before the heroes open, so the two screens do not overlap in the next
  // picture.
  Home().references.balls->gameObject()->SetActive(false);

  Home().references.mainUi->CALLBACK_BUTTON_OnOpenHeroes();
  View(*Home().references.heroes, "C_KNIGHT");
  ShootScreen("HomeHeroes");
  EXPECT_TRUE(Shows("Heroes"));
}

TEST_F(CollectionScreensTest, TheTowersScreen) {
  ASSERT_TRUE(shooter.ready());
  StartHome(true);
  Home().references.mainUi->CALLBACK_BUTTON_OnOpenTowers();
  View(*Home().references.towers, "T_SPEED");
  ShootScreen("HomeTowers");
  EXPECT_TRUE(Shows("Towers"));
  EXPECT_TRUE(Shows("USE"));
}

TEST_F(CollectionScreensTest, TheTowersScreenOfTheNewVariant) {
  ASSERT_TRUE(shooter.ready());
  CreatePlayer(false);
  Hub().PlayerSaveData.State.NicknameChoosen = true;
  OpenHome();
  Home().references.mainUi->CALLBACK_BUTTON_OnOpenTowers();
  ShootScreen("HomeNewTowers");
  EXPECT_TRUE(Shows("Classic Tower"));
}

TEST_F(CollectionScreensTest, ThePowersScreen) {
  ASSERT_TRUE(shooter.ready());
  CreatePlayer(true);
  Hub().Config.AbilityFragmentCost = {10, 20, 40};
  Hub().Config.AbilityStarCost = {50, 100, 200};
  Hub().CurrencySaveState.State.Currency = 120;
  // 12 fragments are measured against the second cost, 20, hence "12 / 20". The currency of 120
  // exceeds the second star cost of 100, so the refused upgrade below is down to the fragments.
  Hub().AbilitySaveState.State.GetAbility("P_BOMB")->FragmentCount = 12;
  OpenHome();
  Home().references.mainUi->CALLBACK_BUTTON_OnOpenPowers();
  brelmoss::HomeUIPowers& powers = *Home().references.powers;
  View(powers, "P_BOMB");
  ShootScreen("HomePowers");
  EXPECT_TRUE(Shows("Bomb Ball"));
  EXPECT_TRUE(Shows("12 / 20"));
  EXPECT_TRUE(Shows("UPGRADE"));

  powers.CALLBACK_BUTTON_OnLevelUp();
  ShootScreen("HomePowersNotEnoughFragments");
  EXPECT_TRUE(Shows("Not enough fragments"));

  Step(25);
  View(powers, "P_FIRE");
  ShootScreen("HomePowersLocked");
  EXPECT_FALSE(Shows("UNLOCK")) << "a power without an entry has no button to unlock it with";

  View(powers, "P_CONVERT");
  // Using a power does not place it yet: the screen first asks for a slot.
  powers.CALLBACK_BUTTON_OnUse();
  ShootScreen("HomePowersChoosingASlot");
  EXPECT_TRUE(Shows("Tap the slot for this power"));
}

TEST_F(CollectionScreensTest, TheAchievementBanner) {
  ASSERT_TRUE(shooter.ready());
  StartHome(true);
  // Hands the achievement of the dice skin straight to the banner, with no counter having to reach
  // its objective.
  for (const auto& skin : brelmoss::App::Parameters().BallSkinParameters)
    if (skin->Id == "B_DICE") brelmoss::UIAchievementManager::Instance()->Show(skin->unlockAchievement.shared());
  Home().ToggleMainCanvas(false);
  Step(6);
  shooter.Shoot("AchievementBanner");
  ScreenShooter::CheckTexts();
  // Accepts the objective with or without its colour markup.
  EXPECT_TRUE(Shows("Win <color=#FED000>10</color> games.") || Shows("Win 10 games."));
}

}  // namespace
}  // namespace home_test
