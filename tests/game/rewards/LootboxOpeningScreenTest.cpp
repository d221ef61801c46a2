// The new opening screen's show, tap by tap, and the old screen's tiles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/io/Assets.h"
#include "engine/ui/Text.h"
#include "game/home/HomeUILootboxCollectOLD.h"
#include "game/rewards/IAPItemParameters.h"
#include "game/rewards/ChestManager.h"
#include "game/rewards/HomeUILootboxCollect.h"
#include "game/scenes/ChestService.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

using brelmoss::HomeUILootboxCollect;
using brelmoss::HomeUILootboxCollectItem;
using brelmoss::ItemQuantity;
using ChestType = brelmoss::LootboxParameters::ChestType;

// Plays the opening screens with simulated mouse presses and counted steps. The step counts
// matter: a tap that lands during an animation is ignored, so each wait has to outlast the
// animation before it.
class LootboxOpeningScreenTest : public HomeFixture {
 protected:
  // A new-variant home past its start-up animations.
  void OpenNewHome() {
    CreatePlayer(false);
    Hub().PlayerSaveData.State.NicknameChoosen = true;
    brelmoss::ChestService::Add();
    OpenHome();
    // The start-up logs one "Checking chests..." line, so tests that count this line begin at one.
    Step(30);
  }
  // Goes through the chest manager without a null check, so it may be used only after OpenNewHome.
  // The old screen is reached through the home's references instead.
  static HomeUILootboxCollect& Screen() { return *brelmoss::ChestManager::Instance()->References.LootboxCollect; }
  static ItemQuantity Entry(const std::string& item, int quantity) {
    const std::string id = "items/" + item;
    return {engine::AssetRef<brelmoss::ItemParameters>(id, engine::Assets::Load<brelmoss::ItemParameters>(id)), quantity};
  }
  // The step between press and release gives the screen a frame in which the button is down.
  // Checks made right after a tap therefore see the state one step after the press.
  static void Tap() {
    engine::InputFeed::MoveMouse({270.0f, 200.0f});
    engine::InputFeed::PressMouseButton(0);
    Step();
    engine::InputFeed::ReleaseMouseButton(0);
  }
  // The tiles exist only while a show is running; after the close the list is empty and at()
  // throws.
  static HomeUILootboxCollectItem& Tile(int i) { return *Screen().Tiles().at(static_cast<std::size_t>(i)); }
  static bool Shown(int i) { return Tile(i).gameObject()->activeSelf(); }
  static bool Active(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }
  static bool Active(const engine::Ref<engine::Text>& text) { return text->gameObject()->activeSelf(); }
  static engine::Transform* Summary() { return Screen().references.SummaryContainer.get(); }
};

// State 0 is the chest, 1 to 3 are the items and 4 is the summary. The five taps that count open
// the chest, bring the second item, bring the third, bring the summary and close it; the first
// item needs no tap of its own. The two other taps fall into animations and must leave the state
// as it is.
TEST_F(LootboxOpeningScreenTest, ThreeItemsTakeFiveTapsAndTapsDuringAnimationsAreIgnored) {
  OpenNewHome();
  Screen().SetReward({Entry("CURRENCY", 50), Entry("F_P_FIRE", 3), Entry("ground", 1)});
  Screen().Show(ChestType::GOLD, 0);
  ASSERT_EQ(Screen().Tiles().size(), 3u);
  EXPECT_FALSE(Home().references.MainCanvas->activeSelf());
  Tap();
  EXPECT_EQ(Screen().State(), 0) << "a tap while the chest drops is ignored";
  EXPECT_FALSE(Active(Screen().references.TapToContinue));
  Step(8);

  Tap();  // opens; the first item follows by itself
  EXPECT_TRUE(Active(Screen().references.TapToContinue));
  EXPECT_FALSE(Shown(0));
  Step(3);
  EXPECT_EQ(Screen().State(), 1);
  EXPECT_TRUE(Shown(0));
  EXPECT_EQ(Tile(0).references.currencyQuantityText->text(), "50");
  Tap();
  EXPECT_EQ(Screen().State(), 1) << "a tap while the item grows is ignored";
  Step(10);

  // The tile of the previous item is hidden as the next one comes up, so one item shows at a time.
  Tap();
  EXPECT_EQ(Screen().State(), 2);
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Shown(1));
  Step(10);
  EXPECT_TRUE(Active(Tile(1).references.fragmentNewObject)) << "a power met for the first time";
  EXPECT_EQ(Tile(1).references.NbEarned->text(), "x3");

  Tap();
  Step(10);
  EXPECT_EQ(Screen().State(), 3);
  EXPECT_TRUE(Shown(2));
  EXPECT_EQ(Tile(2).references.NbEarned->text(), "x1");
  EXPECT_TRUE(Active(Tile(2).references.NbEarned));
  EXPECT_FALSE(Active(Tile(2).references.fragmentNewObject)) << "a land piece is never new";

  Tap();  // the summary
  Step(5);
  EXPECT_EQ(Screen().State(), 4);
  ASSERT_EQ(Summary()->childCount(), 3);
  // The summary brings back every tile, but without the new marker, even on the fragment tile that
  // carried it before.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Shown(i));
    EXPECT_FALSE(Active(Tile(i).references.fragmentNewObject));
  }

  Tap();  // the close
  // The close ends the show, drops the tiles and brings the home canvas back at once. The screen's
  // own object needs further steps before it goes inactive, hence the wait before the checks
  // below.
  EXPECT_FALSE(Screen().Showing());
  EXPECT_TRUE(Screen().Tiles().empty());
  EXPECT_TRUE(Home().references.MainCanvas->activeSelf());
  Step(20);
  EXPECT_FALSE(Screen().gameObject()->activeSelf());
  EXPECT_EQ(Summary()->childCount(), 0);
  EXPECT_EQ(Lines("Close Chest"), 1);
}

TEST_F(LootboxOpeningScreenTest, AnEmptyChestGoesFromTheOpeningTapToAnEmptySummary) {
  OpenNewHome();
  // No reward is set, so there are no item states and state 1 is already the summary. Two taps are
  // enough, one to open and one to close.
  Screen().Show(ChestType::WOOD, 0);
  Step(8);
  Tap();
  Step(4);
  EXPECT_EQ(Screen().State(), 1);
  EXPECT_EQ(Summary()->childCount(), 0);
  Step(4);
  Tap();
  EXPECT_FALSE(Screen().Showing());
}

TEST_F(LootboxOpeningScreenTest, WithShopChestsPendingTheScreenStaysUpAndTheSummaryGoesAtOnce) {
  OpenNewHome();
  Screen().SetReward({Entry("CURRENCY", 10)});
  // The second argument is the number of shop chests still to come. Above zero, the close must
  // neither bring back the home canvas nor fade the screen out.
  Screen().Show(ChestType::WOOD, 2);
  Step(8);
  Tap();
  Step(8);
  Tap();  // the summary
  Step(5);
  ASSERT_EQ(Summary()->childCount(), 1);
  Screen().CALLBACK_BUTTON_Close();
  // A single step is enough here: the summary has to be empty before the next chest uses the same
  // screen.
  Step();
  EXPECT_EQ(Summary()->childCount(), 0);
  EXPECT_FALSE(Home().references.MainCanvas->activeSelf()) << "the next chest comes first";
  Step(10);
  EXPECT_TRUE(Screen().gameObject()->activeSelf());
  // Ten steps after the close the alpha is still 1, so no fade was started.
  EXPECT_FLOAT_EQ(Screen().references.canvasGroup->alpha(), 1.0f);
}

TEST_F(LootboxOpeningScreenTest, TheCloseActsOncePerShow) {
  OpenNewHome();
  Screen().SetReward({Entry("CURRENCY", 10)});
  Screen().Show(ChestType::SILVER, 0);
  Step(8);
  // The close callback also works before the chest is opened. The second call and the tap after it
  // find the show already closed and must do nothing, which the single "Close Chest" line proves.
  Screen().CALLBACK_BUTTON_Close();
  Screen().CALLBACK_BUTTON_Close();
  Tap();
  Step(20);
  EXPECT_EQ(Lines("Close Chest"), 1);
  EXPECT_EQ(Lines("Checking chests..."), 2) << "one home animation at the start, one after the close";
  EXPECT_FALSE(Screen().gameObject()->activeSelf());
}

TEST_F(LootboxOpeningScreenTest, TheScreenPlaysOverASceneWithoutAHome) {
  OpenNewHome();
  // Loading this scene removes the home, while the chest manager and its screen live on. The close
  // then has no canvas to bring back and no home animation to start.
  engine::SceneManager::LoadScene("GameNew");
  Step(2);
  ASSERT_EQ(brelmoss::HomeManager::Instance(), nullptr);
  Screen().SetReward({Entry("CURRENCY", 10)});
  Screen().Show(ChestType::WOOD, 0);
  Step(8);
  Tap();
  Step(8);
  Tap();
  Step(5);
  Tap();
  Step(20);
  EXPECT_FALSE(Screen().gameObject()->activeSelf());
  // A flag left set here would mean waiting for an animation that no home can finish.
  EXPECT_FALSE(brelmoss::ChestManager::Instance()->AnimatingHome());
  EXPECT_EQ(Lines("Checking chests..."), 1) << "only the home's own start";
}

TEST_F(LootboxOpeningScreenTest, TheOldScreenShowsAsManyItemsAsItHasPlaces) {
  StartHome(true);
  brelmoss::HomeUILootboxCollectOLD& screen = *Home().references.lootboxCollectOld;
  const std::size_t places = screen.Tiles().size();
  // With no places, the front and back tiles read below would not exist.
  ASSERT_GT(places, 0u);
  // One item more than there are places, so the last one has no tile. Currency sits at the front
  // and fragments fill the rest, which lets the first and last tiles check both kinds.
  std::vector<ItemQuantity> items(places + 1, Entry("F_P_FIRE", 1));
  items.front() = Entry("CURRENCY", 25);
  // Called through the base interface, which takes just the items and neither a chest kind nor a
  // pending count.
  static_cast<brelmoss::LootboxOpeningScreen&>(screen).Show(items);
  Step(15);
  EXPECT_TRUE(screen.Showing());
  for (const auto& tile : screen.Tiles()) EXPECT_TRUE(tile->gameObject()->activeSelf());
  EXPECT_EQ(screen.Tiles().front()->references.currencyQuantityText->text(), "25");
  EXPECT_TRUE(screen.Tiles().back()->references.fragmentNewObject->activeSelf());
  screen.CALLBACK_BUTTON_Close();
  Step(5);
  EXPECT_FALSE(screen.gameObject()->activeSelf());
}

TEST_F(LootboxOpeningScreenTest, ALootboxPackShowsItsContentsOnTheOldScreen) {
  StartHome(true);
  brelmoss::LootboxIAPItemParameters pack;
  pack.Id = "com.tarvelk.brelmoss.iap.chest";
  pack.Lootbox = parameters->LootboxParameters.front();
  // The claim opens the lootbox and starts the show by itself; the test makes no call to the
  // screen.
  pack.OnClaim(1);
  Step(5);
  brelmoss::HomeUILootboxCollectOLD& screen = *Home().references.lootboxCollectOld;
  EXPECT_TRUE(screen.Showing());
  EXPECT_TRUE(screen.gameObject()->activeSelf());
  EXPECT_TRUE(screen.Tiles().front()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace home_test
