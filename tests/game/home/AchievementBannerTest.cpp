// The achievement banner and the achievement panel of the skin screens.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/app/App.h"
#include "game/home/AchievementCounters.h"
#include "game/home/AchievementManager.h"
#include "game/home/HomeUIAchievementInformations.h"
#include "game/home/HomeUIMain.h"
#include "game/home/HomeUIPowers.h"
#include "game/home/HomeUISkins.h"
#include "game/home/HomeUITowers.h"
#include "game/home/SkinManager.h"
#include "game/home/UIAchievementManager.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

namespace AchievementCounters = brelmoss::AchievementCounters;
using brelmoss::AchievementKeys;
using brelmoss::UIAchievementManager;

class AchievementBannerTest : public HomeFixture {
 protected:
  // Dereferences the instance without a check, so the helpers below may only be used while the
  // banner object exists.
  static UIAchievementManager& Banner() { return *UIAchievementManager::Instance(); }
  static bool BannerShown() { return Banner().references.container->gameObject()->activeSelf(); }
  static std::string BannerText() { return Banner().references.achievementDescriptionText->text(); }
  static bool BallIcon() { return Banner().references.ballSkinIcon->gameObject()->activeSelf(); }
  static bool CharacterIcon() { return Banner().references.characterSkinIcon->gameObject()->activeSelf(); }
  // Finds the achievement that unlocks a skin, looking through the balls first and then the
  // characters. Gives nullptr when no skin has that id.
  static std::shared_ptr<const brelmoss::Achievement> Unlocking(const std::string& skinId) {
    for (const auto& skin : brelmoss::App::Parameters().BallSkinParameters)
      if (skin->Id == skinId) return skin->unlockAchievement.shared();
    for (const auto& skin : brelmoss::App::Parameters().CharacterSkinParameters)
      if (skin->Id == skinId) return skin->unlockAchievement.shared();
    return nullptr;
  }
};

TEST_F(AchievementBannerTest, AchievementsValidatedTogetherShowOneAfterTheOtherWithTheirSkins) {
  CreatePlayer(true);
  // Both counters stand one short of their goal, 9 of 10 and 499 of 500, so one increment each
  // validates them. They are set before the home opens, and no banner may be up until the
  // increments.
  Hub().AchievementSaveState.State.Achievements = {{"WonGame", 9}, {"ConvertedSquare", 499}};
  OpenHome();
  ASSERT_FALSE(BannerShown());
  AchievementCounters::IncrementPersistentData(AchievementKeys::WonGame, 1);
  AchievementCounters::IncrementPersistentData(AchievementKeys::ConvertedSquare, 1);

  // The first validation's banner is up at once, with the ball skin it unlocked; the second waits.
  EXPECT_TRUE(BannerShown());
  EXPECT_EQ(BannerText(), "Win <color=#FED000>10</color> games.");
  EXPECT_TRUE(BallIcon());
  EXPECT_FALSE(CharacterIcon());
  // The banner on show has already left the queue, so only the second achievement is counted.
  ASSERT_EQ(Banner()._queue.size(), 1u);
  // The unlocks reached the inventory and the home menu's badges at once.
  EXPECT_EQ(Home().Notifications().BallSkins, 1);
  EXPECT_EQ(Home().Notifications().CharacterSkins, 1);
  // A step is a tenth of a second: these 3 and the next 32 make the 3.5 s named below, and 2 more
  // make 3.7 s. By now the banner has slid in to its resting height.
  Step(3);
  EXPECT_FLOAT_EQ(Banner().references.container->anchoredPosition().y, -35.0f);
  Step(32);
  EXPECT_EQ(BannerText(), "Win <color=#FED000>10</color> games.") << "3.5 s: still the first";
  Step(2);
  EXPECT_EQ(BannerText(), "Convert <color=#FED000>500</color> squares.") << "3.7 s: the second";
  EXPECT_FALSE(BallIcon());
  EXPECT_TRUE(CharacterIcon());
  EXPECT_TRUE(Banner()._queue.empty());
  // The second banner gets its full time as well: it is still up at 7.0 s and gone by 7.5 s.
  Step(33);
  EXPECT_TRUE(BannerShown());
  Step(5);
  EXPECT_FALSE(BannerShown());
}

TEST_F(AchievementBannerTest, WithoutASkinCatalogueTheBannerKeepsItsIconsAndSaysSo) {
  StartHome(true);
  Banner().Show(Unlocking("B_DICE"));
  // Long enough for the first banner to leave, with the ball icon still set from it.
  Step(40);
  ASSERT_FALSE(BannerShown());
  // The step after this lets the destruction take effect before the next banner looks for the
  // skins.
  engine::Object::Destroy(brelmoss::SkinManager::Instance()->gameObject());
  Step();
  // This achievement unlocks a character, so with a catalogue the character icon would replace the
  // ball.
  Banner().Show(Unlocking("C_ROBOT"));
  EXPECT_TRUE(BannerShown());
  EXPECT_TRUE(BallIcon()) << "the icons of the last banner stay";
  EXPECT_FALSE(CharacterIcon());
  EXPECT_TRUE(logs.ContainsWarning("UIAchievementManager: no SkinManager in the scene, the banner of A_WIN_50 shows no skin"));
}

TEST_F(AchievementBannerTest, TheBannerOutlivesTheHomeScene) {
  StartHome(true);
  Banner().Show(Unlocking("B_DICE"));
  // The scene changes right after the banner was asked for, so nearly all of its time on screen
  // falls in the new scene. It still has to run out there: up after 5 steps, gone after 41.
  engine::SceneManager::LoadScene("Game");
  Step(5);
  ASSERT_NE(UIAchievementManager::Instance(), nullptr);
  EXPECT_TRUE(BannerShown());
  Step(36);
  EXPECT_FALSE(BannerShown());
}

TEST_F(AchievementBannerTest, ThePanelFillsItsBarAndPlacesItsDescription) {
  StartHome(true);
  brelmoss::HomeUIAchievementInformations& panel = *Home().references.balls->references.achievement;
  struct Case {
    int progress, max;
    float fill;
    const char* text;
  };
  // A maximum of 0 must give an empty bar and not a division by zero, even with a progress of 5.
  // The text shows both numbers unchanged.
  const Case cases[] = {{3, 10, 0.3f, "3 / 10"}, {10, 10, 1.0f, "10 / 10"}, {0, 0, 0.0f, "0 / 0"}, {5, 0, 0.0f, "5 / 0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    panel.SetProgress(c.progress, c.max);
    EXPECT_FLOAT_EQ(panel.references.progressBarImage.front()->fillAmount(), c.fill);
    EXPECT_EQ(panel.references.progressBarText->text(), c.text);
  }
  auto* description = panel.references.descriptionText->GetComponent<engine::RectTransform>();
  // Without the bar the description sits at height 5, and showing the bar moves it up to 12.4 to
  // make room.
  panel.ShowProgression(false);
  EXPECT_FALSE(panel.references.progressBarObject->activeSelf());
  EXPECT_EQ(description->anchoredPosition(), engine::Vector2(0.0f, 5.0f));
  panel.ShowProgression(true);
  EXPECT_TRUE(panel.references.progressBarObject->activeSelf());
  EXPECT_EQ(description->anchoredPosition(), engine::Vector2(0.0f, 12.4f));

  panel.Show();
  // Showing and hiding are animated, so full scale, and later the inactive object, are checked
  // only after some steps.
  Step(3);
  EXPECT_EQ(panel.references.informationContainer->localScale(), engine::Vector3::one);
  panel.Hide();
  Step(3);
  EXPECT_FALSE(panel.gameObject()->activeSelf());
}

TEST_F(AchievementBannerTest, TheScreensCopeOnceTheAchievementManagerIsGone) {
  CreatePlayer(true);
  // The save holds 4 of 10 wins, so the 0 expected below shows that progress is not taken from the
  // save once the manager is gone, while the goal of 10 still is known.
  Hub().AchievementSaveState.State.Achievements = {{"WonGame", 4}};
  OpenHome();
  engine::Object::Destroy(brelmoss::AchievementManager::Instance()->gameObject());
  Step();
  ASSERT_EQ(brelmoss::AchievementManager::Instance(), nullptr);
  brelmoss::HomeUISkins& balls = *Home().references.balls.get();
  balls.Show();
  // The screen selects by index, so the loop looks up the item with the wanted id and passes on
  // its index.
  for (const auto& item : balls.Items())
    if (item->Parameters()->Id == "B_DICE") balls.OnSelectSkin(item->Index());
  EXPECT_EQ(balls.references.achievement->references.progressBarText->text(), "0 / 10");
  // With no manager to ask, the count falls to 0 and the update does not fail.
  Home().UpdateSkinNotifications();
  EXPECT_EQ(Home().Notifications().BallSkins, 0);
}

}  // namespace
}  // namespace home_test
