// The heroes and balls screens of the old variant's home: catalogue order, marks, the achievement
// panel, using and trying skins, and the menu badges they clear.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/home/HomeUIMain.h"
#include "game/home/HomeUISkins.h"
#include "game/home/HomeUISubScreen.h"
#include "game/home/HomeUIPowers.h"
#include "game/home/HomeUITowers.h"
#include "platform/sdk/Ombrixkit.h"
#include "platform/sdk/ScriptedPolicy.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

using brelmoss::HomeUISkinScrollItem;
using brelmoss::HomeUISkins;

class SkinScreensTest : public HomeFixture {
 protected:
  // The SDK state is static, so a scripted policy would otherwise carry over into the next test.
  ~SkinScreensTest() override { platform::Ombrixkit::Reset(); }

  // The SDK answers rewarded videos as told, two frames after the request.
  static void Videos(platform::ScriptedOutcome outcome) {
    // The reset comes first so that one test can change the outcome midway, as the loop over two
    // outcomes does. The policy is handed over with its ownership.
    platform::Ombrixkit::Reset();
    platform::Ombrixkit::Start({.policy = std::make_unique<platform::ScriptedPolicy>(outcome, 2)});
  }
  // The reference is filled in the old variant. In the new one it is empty and must not be
  // dereferenced.
  static HomeUISkins& Balls() { return *Home().references.balls.get(); }
  static HomeUISkins& Heroes() { return *Home().references.heroes.get(); }
  static std::vector<std::string> Order(const HomeUISkins& screen) {
    std::vector<std::string> ids;
    for (const auto& item : screen.Items()) ids.push_back(item->Parameters()->Id);
    return ids;
  }
  // A missing id is reported with ADD_FAILURE, because a fatal assertion cannot be used in a
  // function that returns a value. The first item is then returned to keep the test running, so
  // the screen must already hold at least one item.
  static HomeUISkinScrollItem& Item(const HomeUISkins& screen, const std::string& id) {
    for (const auto& item : screen.Items())
      if (item->Parameters()->Id == id) return *item;
    ADD_FAILURE() << "no item " << id;
    return *screen.Items().front();
  }
  // OnSelectSkin takes a place on the strip, which depends on what is unlocked, so tests look the
  // place up by id instead of writing a number.
  static int Place(const HomeUISkins& screen, const std::string& id) { return Item(screen, id).Index(); }
  // The strip itself is what moves. An item at 300 is centred when the content stands at -300,
  // hence the minus sign wherever this is compared with XPosition.
  static float ContentX(const HomeUISkins& screen) {
    return screen.references.scrollView->GetComponent<engine::ScrollRect>()->content()->anchoredPosition().x;
  }
  // A reference that is empty counts as not shown, so callers need no check of their own.
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  // Reads the stored record and not the live state, so a change must have been written before it
  // can be seen here.
  nlohmann::json Saved(const platform::StorageObjectSettings& settings) const {
    return nlohmann::json::parse(StoredRecord(settings));
  }
};

// Owned skins come first and locked ones after them. B_STAR, added to the inventory, follows the
// eight default skins, while B_DICE and B_BOWLING are not owned and close the strip.
TEST_F(SkinScreensTest, LockedSkinsFollowTheUnlockedOnesDimmedAndTheSkinInUseIsCentred) {
  CreatePlayer(true);
  Hub().PlayerSaveData.State.BallSkinId = "B_DEFAULT_BLUE";
  // The inventory is filled before the home opens, so the strip is built with the skin already
  // owned. A usage of 0 means it has been looked at, while -1 would mark it as new.
  Hub().InventorySaveState.State.BallSkins.push_back({"B_STAR", 0});
  OpenHome();
  Home().references.mainUi->CALLBACK_BUTTON_OnOpenBalls();
  Step(6);

  EXPECT_EQ(Order(Balls()), (std::vector<std::string>{"B_DEFAULT_YELLOW", "B_DEFAULT_RED", "B_DEFAULT_BLUE",
                                                       "B_DEFAULT_GREEN", "B_DEFAULT_PURPLE", "B_DEFAULT_ORANGE",
                                                       "B_DEFAULT_CYAN", "B_DEFAULT_PINK", "B_STAR", "B_DICE",
                                                       "B_BOWLING"}));
  for (const auto& item : Balls().Items()) {
    SCOPED_TRACE(item->Parameters()->Id);
    const bool locked = item->Parameters()->Id == "B_DICE" || item->Parameters()->Id == "B_BOWLING";
    EXPECT_EQ(item->references.itemIconImage->color(), locked ? brelmoss::HomeUISubScreen::LockedTint : engine::Color::white);
    EXPECT_EQ(item->references.selectedObject->activeSelf(), item->Parameters()->Id == "B_DEFAULT_BLUE");
    // The place among the siblings must equal Index, or selecting by index would point at a
    // different item from the one displayed there.
    EXPECT_EQ(item->transform()->GetSiblingIndex(), item->Index());
  }
  const HomeUISkinScrollItem& blue = Item(Balls(), "B_DEFAULT_BLUE");
  EXPECT_NE(blue.XPosition(), Item(Balls(), "B_DEFAULT_YELLOW").XPosition()) << "the layout spreads the items out";
  EXPECT_FLOAT_EQ(ContentX(Balls()), static_cast<float>(-blue.XPosition()));
  // Places count from zero: yellow is 0, red 1 and blue 2.
  EXPECT_EQ(Balls().CurrentIndex(), 2);
  // The skin in use offers neither button; a default skin has no achievement to explain.
  EXPECT_FALSE(Shown(Balls().references.useButton));
  EXPECT_FALSE(Shown(Balls().references.tryButton));
  Step(3);
  EXPECT_FALSE(Balls().references.achievement->gameObject()->activeSelf());
}

TEST_F(SkinScreensTest, ALockedSkinExplainsItsAchievementAndOffersATryOnlyWithAVideo) {
  CreatePlayer(true);
  OpenHome();
  // Progress of 3 against the achievement's 10 games gives the text 3 / 10 and a fill of 0.3.
  Hub().AchievementSaveState.State.Achievements.push_back({"WonGame", 3});
  // Both rounds expect the same panel and the same centring. The try button is the one thing that
  // differs, since it needs a video to be available.
  for (const auto outcome : {platform::ScriptedOutcome::Unavailable, platform::ScriptedOutcome::Succeed}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    // The outcome is set before the skin is selected, so that the buttons are decided with it in
    // place.
    Videos(outcome);
    Balls().Show();
    Balls().OnSelectSkin(Place(Balls(), "B_DICE"));
    Step(6);
    const auto& panel = Balls().references.achievement->references;
    EXPECT_TRUE(Balls().references.achievement->gameObject()->activeSelf());
    EXPECT_EQ(panel.nameText->text(), "Seasoned player");
    EXPECT_EQ(panel.descriptionText->text(), "Win <color=#FED000>10</color> games.");
    EXPECT_TRUE(panel.progressBarObject->activeSelf());
    EXPECT_EQ(panel.progressBarText->text(), "3 / 10");
    EXPECT_FLOAT_EQ(panel.progressBarImage.front()->fillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(ContentX(Balls()), static_cast<float>(-Item(Balls(), "B_DICE").XPosition()));
    EXPECT_FALSE(Shown(Balls().references.useButton));
    EXPECT_EQ(Shown(Balls().references.tryButton), outcome == platform::ScriptedOutcome::Succeed);
  }
  // An achievement without lasting progress shows no bar, and its description moves down.
  Balls().OnSelectSkin(Place(Balls(), "B_BOWLING"));
  const auto& panel = Balls().references.achievement->references;
  // B_BOWLING is locked as well, so the panel stays in use, but its bar is switched off and the
  // description takes up the freed space.
  EXPECT_FALSE(panel.progressBarObject->activeSelf());
  EXPECT_EQ(panel.descriptionText->GetComponent<engine::RectTransform>()->anchoredPosition(), engine::Vector2(0.0f, 5.0f));
}

TEST_F(SkinScreensTest, LookingAtANewSkinClearsItsMarkAndLowersTheMenuBadge) {
  CreatePlayer(true);
  // Two entries at -1 give a badge of 2. Looking at B_DICE lowers it to 1, and looking at B_STAR
  // hides the badge altogether instead of showing a 0.
  Hub().InventorySaveState.State.BallSkins = {{"B_DICE", -1}, {"B_STAR", -1}};
  OpenHome();
  const auto& menu = Home().references.mainUi->references;
  EXPECT_TRUE(menu.skinsBadge->activeSelf());
  EXPECT_EQ(menu.skinsBadgeCount->text(), "2");
  Balls().Show();
  EXPECT_TRUE(Item(Balls(), "B_STAR").references.isNewObject->activeSelf());

  Balls().OnSelectSkin(Place(Balls(), "B_DICE"));
  EXPECT_FALSE(Item(Balls(), "B_DICE").references.isNewObject->activeSelf());
  EXPECT_TRUE(Item(Balls(), "B_STAR").references.isNewObject->activeSelf());
  EXPECT_EQ(menu.skinsBadgeCount->text(), "1");
  // The mark is cleared in the live state at once, and the frame lets the inventory be saved
  // before the stored record is read.
  Step();
  // The exact list is compared: B_DICE has gone to 0 while B_STAR keeps its -1, so a look at one
  // skin must not touch the other.
  EXPECT_EQ(Saved(Storage().InventoryStorage)["BallSkins"],
            nlohmann::json::parse(R"([{"Id": "B_DICE", "Usage": 0}, {"Id": "B_STAR", "Usage": -1}])"));

  Balls().OnSelectSkin(Place(Balls(), "B_STAR"));
  EXPECT_FALSE(menu.skinsBadge->activeSelf());
  EXPECT_EQ(Home().Notifications().BallSkins, 0);
}

TEST_F(SkinScreensTest, ATriedSkinIsInUseUntilAnotherIsChosenAndIsNeverSaved) {
  CreatePlayer(true);
  OpenHome();
  Videos(platform::ScriptedOutcome::Succeed);
  Balls().Show();
  Balls().OnSelectSkin(Place(Balls(), "B_BOWLING"));
  Balls().CALLBACK_BUTTON_OnTrySkin();
  EXPECT_EQ(Hub().PlayerSaveData.State.BallSkinIdTrial, "") << "nothing changes before the video is watched";
  // The scripted video answers two frames after the request, so three frames are enough to see its
  // effect.
  Step(3);
  // A reference to the live state, so the checks after the next choice read the new values through
  // it.
  const brelmoss::PlayerSaveData& player = Hub().PlayerSaveData.State;
  EXPECT_EQ(player.BallSkinIdTrial, "B_BOWLING");
  EXPECT_EQ(player.GetCurrentBallSkin(), "B_BOWLING");
  EXPECT_TRUE(Item(Balls(), "B_BOWLING").references.selectedObject->activeSelf());
  EXPECT_FALSE(Shown(Balls().references.useButton));
  EXPECT_FALSE(Shown(Balls().references.tryButton));
  // The stored record keeps the chosen skin during a trial, and the trial key is absent from it
  // altogether, not just empty.
  EXPECT_EQ(Saved(Storage().PlayerStorage)["BallSkinId"], "B_DEFAULT_YELLOW");
  EXPECT_FALSE(Saved(Storage().PlayerStorage).contains("BallSkinIdTrial"));

  Balls().OnSelectSkin(Place(Balls(), "B_DEFAULT_GREEN"));
  EXPECT_TRUE(Shown(Balls().references.useButton));
  // Using a skin must also clear the trial. If the trial id stayed, GetCurrentBallSkin would go on
  // answering B_BOWLING and hide the new choice.
  Balls().CALLBACK_BUTTON_OnUseSkin();
  Step();
  EXPECT_EQ(player.BallSkinIdTrial, "");
  EXPECT_EQ(player.GetCurrentBallSkin(), "B_DEFAULT_GREEN");
  EXPECT_EQ(Saved(Storage().PlayerStorage)["BallSkinId"], "B_DEFAULT_GREEN");
}

TEST_F(SkinScreensTest, AnUnwatchedVideoTriesNothing) {
  CreatePlayer(true);
  OpenHome();
  Videos(platform::ScriptedOutcome::Fail);
  Heroes().Show();
  Heroes().OnSelectSkin(Place(Heroes(), "C_ROBOT"));
  Heroes().CALLBACK_BUTTON_OnTrySkin();
  // Four frames go past the moment the video answers, so the empty trial id comes from the failure
  // and not from looking too early.
  Step(4);
  EXPECT_EQ(Hub().PlayerSaveData.State.CharacterSkinIdTrial, "");
  EXPECT_EQ(Hub().PlayerSaveData.State.GetCurrentCharacterSkin(), "C_DEFAULT");
}

TEST_F(SkinScreensTest, UsingAHeroRebuildsTheHomeCharacter) {
  CreatePlayer(true);
  Hub().InventorySaveState.State.CharacterSkins.push_back({"C_KNIGHT", 0});
  OpenHome();
  // The address is kept for comparison and is not dereferenced later, because the character it
  // points to is replaced.
  const engine::GameObject* before = Home().LocalCharacterSkin()->gameObject();
  Heroes().Show();
  // C_KNIGHT is owned through the inventory and moves up behind the default hero. The two locked
  // heroes follow.
  EXPECT_EQ(Order(Heroes()), (std::vector<std::string>{"C_DEFAULT", "C_KNIGHT", "C_ROBOT", "C_WIZARD"}));
  Heroes().OnSelectSkin(Place(Heroes(), "C_KNIGHT"));
  Heroes().CALLBACK_BUTTON_OnUseSkin();
  Step();
  EXPECT_EQ(Hub().PlayerSaveData.State.CharacterSkinId, "C_KNIGHT");
  EXPECT_EQ(Saved(Storage().PlayerStorage)["CharacterSkinId"], "C_KNIGHT");
  ASSERT_NE(Home().LocalCharacterSkin(), nullptr);
  EXPECT_NE(Home().LocalCharacterSkin()->gameObject(), before);
  EXPECT_TRUE(Item(Heroes(), "C_KNIGHT").references.selectedObject->activeSelf());
}

// The new variant leaves these references empty while its towers screen is present, so code shared
// by both homes has to test a reference before using it.
TEST_F(SkinScreensTest, TheNewVariantBuildsNoSkinScreens) {
  StartHome(false);
  EXPECT_FALSE(Home().references.balls);
  EXPECT_FALSE(Home().references.heroes);
  EXPECT_FALSE(Home().references.powers);
  EXPECT_TRUE(Home().references.towers);
}

}  // namespace
}  // namespace home_test
