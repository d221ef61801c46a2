// The home driver at scene start in both variants, and the world map and bar it builds.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/app/App.h"
#include "game/home/HomeCamera.h"
#include "game/home/HomeUIWorldProgression.h"
#include "game/home/HomeWorldMap.h"
#include "game/home/UIPopupNickname.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

using brelmoss::HomeUIWorldProgressionItem;
using brelmoss::HomeWorldMap;
using DOT_STATE = HomeUIWorldProgressionItem::DOT_STATE;

// The helpers look everything up through the current home instance, so they work after OpenHome.
// Call them again after a reload instead of keeping their references, which belong to the scene
// that was replaced.
class HomeSceneTest : public HomeFixture {
 protected:
  static HomeWorldMap& Map() { return *HomeWorldMap::Instance(); }
  static brelmoss::HomeUIWorldProgression& Bar() { return *Home().references.worldProgression; }
  static engine::Transform& Camera() { return *Home().references.camera->references.cameraTransform; }
  // Looks at the object's own flag and ignores its parents; an unset reference counts as hidden.
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  // Reads the state back from the markers that are switched on. The current marker is tested
  // first, so it wins if both are active, and a dot with neither is NEXT.
  static DOT_STATE StateOf(const HomeUIWorldProgressionItem& dot) {
    if (Shown(dot.references.Current)) return DOT_STATE::CURRENT;
    return Shown(dot.references.Completed) ? DOT_STATE::COMPLETED : DOT_STATE::NEXT;
  }
};

TEST_F(HomeSceneTest, AFreshPlayerSeesTheFirstWorldLaidOutAndTheLockedOneUnderTheClouds) {
  StartHome(false);
  // One unlocked world plus the locked one after it.
  ASSERT_EQ(Map().Worlds().size(), 2u);
  const brelmoss::HomeWorld& first = *Map().Worlds()[0];
  const brelmoss::HomeWorld& locked = *Map().Worlds()[1];
  EXPECT_EQ(first.World->id, "W1");
  // The rightmost tile, W1_L5, ends at offset 124 + 24 cells.
  EXPECT_EQ(first.Width(), 148 + 45);
  // Worlds stand edge to edge: the first is 148 + 45 = 193 wide, so the second begins at 193.
  EXPECT_FLOAT_EQ(locked.transform()->localPosition().x, 193.0f);
  EXPECT_EQ(Map().Maps().size(), 5u + 5u);
  // The clouds start 50 inside the locked world, and the camera's right limit is the same point,
  // 193 + 50 = 243.
  EXPECT_FLOAT_EQ(Map().references.rightClouds->localPosition().x, 193.0f + 50.0f);
  EXPECT_FLOAT_EQ(Home().references.camera->references.maxCameraPosition.x, 243.0f);

  // Each tile stands 30 right of its offset; the camera 90 in front of the current level's centre.
  const brelmoss::HomeMap* tile = Map().GetHomeMap("W1_L2");
  ASSERT_NE(tile, nullptr);
  EXPECT_FLOAT_EQ(tile->transform()->position().x, 28.0f + 30.0f);
  EXPECT_EQ(tile->references.centerCellContainer->sharedMesh()->name, "W1_L2_center");
  // The centre is a ground position: its y is the world's z, which is why the camera check below
  // compares z with center.y - 90.
  const engine::Vector2 center = Map().GetHomeMap("W1_L1")->GetCenter();
  EXPECT_FLOAT_EQ(center.x, 30.0f + 10.0f);
  EXPECT_FLOAT_EQ(Camera().position().x, center.x);
  EXPECT_FLOAT_EQ(Camera().position().z, center.y - 90.0f);
  ASSERT_NE(Home().LocalCharacterSkin(), nullptr);
  EXPECT_FLOAT_EQ(Home().LocalCharacterSkin()->GetPosition().x, center.x);
}

TEST_F(HomeSceneTest, EveryUnlockedWorldIsLaidOutAndTheCloudsCloseTheLast) {
  CreatePlayer(false);
  // The layout is built while the scene starts, so the unlocks have to be in the record before
  // OpenHome.
  Progression().UnlockedWorlds = {"W1", "W2", "W3", "W4", "W5"};
  OpenHome();
  ASSERT_EQ(Map().Worlds().size(), 5u);
  const brelmoss::HomeWorld& last = *Map().Worlds().back();
  const float end = last.transform()->localPosition().x + static_cast<float>(last.Width());
  // No locked world follows here, so the clouds and the camera limit sit exactly at the end of the
  // last world, without the extra 50.
  EXPECT_FLOAT_EQ(Map().references.rightClouds->localPosition().x, end);
  EXPECT_FLOAT_EQ(Home().references.camera->references.maxCameraPosition.x, end);
  // Positions outside the layout resolve to the nearest end world instead of to nothing.
  EXPECT_EQ(Map().GetWorldAtPosition(-10.0f), Map().Worlds().front().get());
  EXPECT_EQ(Map().GetWorldAtPosition(end + 100.0f), Map().Worlds().back().get());
}

TEST_F(HomeSceneTest, TheBarShowsTheWorldWithADotPerLevelInItsState) {
  CreatePlayer(false);
  // Level 1 is won, level 2 is won but current, level 3 is tried and lost, and levels 4 and 5 have
  // no record. Being current outranks being completed.
  Played("W1_L1", 2);
  Played("W1_L2", 1);
  Played("W1_L3", 0);
  Progression().CurrentLevel = "W1_L2";
  OpenHome();
  ASSERT_EQ(Bar().Items().size(), 5u);
  EXPECT_EQ(Bar().references.worldText[0]->text(), "WORLD 1");
  const DOT_STATE expected[] = {DOT_STATE::COMPLETED, DOT_STATE::CURRENT, DOT_STATE::COMPLETED, DOT_STATE::NEXT,
                                DOT_STATE::NEXT};
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(StateOf(*Bar().Items()[i]), expected[i]);
    // This marker follows the try and not the win, so the lost third level has it as well.
    EXPECT_EQ(Shown(Bar().Items()[i]->references.clearedObject), i < 3);
  }
  // The tried, lost level is in the pending colour.
  EXPECT_EQ(Bar().Items()[2]->references.mainImage->color(), Map().references.pendingColor.mainColor);
  // First world: no way back; the next is locked.
  EXPECT_FLOAT_EQ(Bar().references.previousWorldButton->alpha(), 0.2f);
  EXPECT_FALSE(Bar().references.previousWorldButton->interactable());
  EXPECT_FALSE(Bar().references.nextWorldButton->interactable());
}

TEST_F(HomeSceneTest, ConquestDotsCountTheClearedLevelsWhicheverTheyAre) {
  CreatePlayer(false);
  // Set before OpenHome so that the bar is built in conquest mode. Two clears then complete the
  // first two dots and make the third current, although it was level 4 that was won and level 2
  // was not played.
  brelmoss::ABTestManager::Instance()->SetProgressionType(brelmoss::PROGRESSION_TYPE::CONQUEST);
  Played("W1_L1", 1);
  Played("W1_L4", 1);
  OpenHome();
  const DOT_STATE expected[] = {DOT_STATE::COMPLETED, DOT_STATE::COMPLETED, DOT_STATE::CURRENT, DOT_STATE::NEXT,
                                DOT_STATE::NEXT};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(StateOf(*Bar().Items()[i]), expected[i]) << i;
}

TEST_F(HomeSceneTest, PanningAcrossTheBorderSwitchesTheBarOnceAndTheButtonsStepWorlds) {
  CreatePlayer(false);
  Progression().UnlockedWorlds = {"W1", "W2"};
  OpenHome();
  ASSERT_EQ(Home().CurrentWorld()->id, "W1");
  int switches = 0;
  std::string shown = Bar().ShownWorld()->id;
  // The border lies at 193 and the camera moves by 10 from 100, so the first position past it is
  // 200, within the range checked below. Going on to 300 makes sure the bar does not flip back.
  for (float x = 100.0f; x <= 300.0f; x += 10.0f) {
    Camera().SetPosition({x, Camera().position().y, Camera().position().z});
    // One frame per move gives the home driver the chance to notice the new camera position.
    Step();
    if (Bar().ShownWorld()->id != shown) {
      ++switches;
      shown = Bar().ShownWorld()->id;
      EXPECT_GE(x, 193.0f);
      EXPECT_LT(x, 203.0f);
    }
  }
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(Home().CurrentWorld()->id, "W2");
  EXPECT_EQ(Bar().references.worldText[0]->text(), "WORLD 2");

  // The bar changes as soon as the button is pressed, while the camera needs the following frames
  // to reach 193 / 2 = 96.5.
  Bar().CALLBACK_BUTTON_OnPreviousWorld();
  EXPECT_EQ(Bar().ShownWorld()->id, "W1");
  Step(10);
  // The camera glides to the middle of the first world's layout.
  EXPECT_NEAR(Camera().position().x, 193.0f / 2.0f, 0.01f);
}

TEST_F(HomeSceneTest, AMissingCurrentWorldFallsBackToTheLevelsWorldThenToTheFirst) {
  CreatePlayer(false);
  Progression().UnlockedWorlds = {"W1", "W2"};
  // With no world recorded, the level decides: W2_L3 belongs to W2, so the bar must not fall
  // straight back to W1.
  Progression().CurrentWorld = "";
  Progression().CurrentLevel = "W2_L3";
  OpenHome();
  EXPECT_EQ(Home().CurrentWorld()->id, "W2");
}

TEST_F(HomeSceneTest, ARecordWithNeitherWorldNorLevelShowsTheFirstWorld) {
  CreatePlayer(true);
  // An id that matches no world is handled like a missing one, and the empty level cannot help,
  // which leaves the first world.
  Progression().CurrentWorld = "GONE";
  Progression().CurrentLevel = "";
  OpenHome();
  ASSERT_NE(Home().CurrentWorld(), nullptr);
  EXPECT_EQ(Home().CurrentWorld()->id, "W1");
}

TEST_F(HomeSceneTest, TheNewVariantHoldsBackTheGemsStillToCountUp) {
  CreatePlayer(false);
  // The saved balance already includes the gems still to be counted up, so the counter opens at 30
  // - 5 = 25.
  Hub().CurrencySaveState.State.HardCurrency = 30;
  Hub().CurrencySaveState.State.MoneyToLoad = 5;
  OpenHome();
  EXPECT_EQ(Home().references.Coins->text(), "25");
  Home().AnimateCoins(false);
  // The pending amount is cleared at the call and not when the count ends, so a second call cannot
  // add the same gems again.
  EXPECT_EQ(Hub().CurrencySaveState.State.MoneyToLoad, 0);
  // The counter is still on its way after 5 frames and has arrived after 11 in all.
  Step(5);
  EXPECT_NE(Home().references.Coins->text(), "30");
  Step(6);
  EXPECT_EQ(Home().references.Coins->text(), "30");
  // Nothing left to count: the counter stays.
  Home().AnimateCoins(false);
  EXPECT_EQ(Home().references.Coins->text(), "30");
}

TEST_F(HomeSceneTest, TheNewVariantAsksANewPlayerForANameUntilTheyCloseThePopup) {
  CreatePlayer(false);
  OpenHome();
  brelmoss::UIPopupNickname& popup = *Home().references.NicknamePopup;
  EXPECT_TRUE(popup.gameObject()->activeSelf());
  // Closing without entering a name still marks the choice as made. That mark is in the player's
  // record, which outlives the scene, so the reloaded home keeps the popup hidden.
  popup.CALLBACK_BUTTON_Close();
  EXPECT_TRUE(Hub().PlayerSaveData.State.NicknameChoosen);
  OpenHome();
  // Fetched again through Home(), because the popup reference above belongs to the scene that
  // OpenHome replaced.
  EXPECT_FALSE(Home().references.NicknamePopup->gameObject()->activeSelf());
}

TEST_F(HomeSceneTest, TheNewVariantHasFourOpenLootboxSlots) {
  CreatePlayer(false);
  // A list that is both too short and partly locked: the home start must replace it with four
  // zeros, not just append the missing slot.
  Hub().Config.LootboxLevelLock = {0, 1, 2};
  OpenHome();
  EXPECT_EQ(Hub().Config.LootboxLevelLock, (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace home_test
