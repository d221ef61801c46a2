// The chest service over a new-variant home: shop chests opened one after another, each opening
// granted once, and the home animations after the last close.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputFeed.h"
#include "game/config/DataManager.h"
#include "engine/ui/Text.h"
#include "game/app/UIMenu.h"
#include "game/rewards/ChestManager.h"
#include "game/rewards/HomeUILootboxCollect.h"
#include "game/scenes/ChestService.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

using brelmoss::ChestManager;
using brelmoss::HomeUILootboxCollect;
using brelmoss::LootboxSaveData;
using ChestType = brelmoss::LootboxParameters::ChestType;

class ChestManagerTest : public HomeFixture {
 protected:
  // A new-variant player with the reward tables, past the nickname popup, and the chest service.
  void CreateNewPlayer(bool withTables = true) {
    // Tables and save data are in place before the chest service is added, and the Step then gives
    // the service its first frame. Chests and Screen dereference the service's instance, so tests
    // call this before using them.
    CreatePlayer(false);
    if (withTables) LoadSheets();
    Hub().PlayerSaveData.State.NicknameChoosen = true;
    brelmoss::ChestService::Add();
    Step();
  }
  static ChestManager& Chests() { return *ChestManager::Instance(); }
  static HomeUILootboxCollect& Screen() { return *Chests().References.LootboxCollect; }
  // This is the saved list itself, not a copy, so tests see at once what an opening removes and
  // can add records of their own.
  std::vector<LootboxSaveData::Data>& Lootboxes() const { return Hub().LootboxSaveState.State.Lootboxes; }
  int ShopChests() const { return ChestManager::PendingShopChests(Hub().LootboxSaveState.State); }
  bool HomeLocked() const { return Home().references.HomeButtonLocker->activeSelf(); }

  // A press in one frame, the release in the next.
  static void Tap() {
    engine::InputFeed::MoveMouse({270.0f, 200.0f});
    engine::InputFeed::PressMouseButton(0);
    Step();
    engine::InputFeed::ReleaseMouseButton(0);
    // If the press already closed the show, no further frame runs. The caller can then inspect the
    // very frame of the close, and the release is left for the next Step.
    if (Screen().Showing()) Step();
  }
  // Taps through the show on the screen, each tap once the last one's animation is over, and
  // stops in the frame of the close.
  static void TapThroughTheShow() {
    // The cap of 30 taps keeps a show that never ends from hanging the test. The ten steps before
    // each tap let the running animation finish.
    for (int taps = 0; taps < 30 && Screen().Showing(); ++taps) {
      Step(10);
      Tap();
    }
    // A fatal assertion returns only from this helper; the calling test carries on after it.
    ASSERT_FALSE(Screen().Showing());
  }

  LootboxSaveData::Data SlotLootbox(const std::string& id, int slot) {
    LootboxSaveData::Data held;
    held.LootboxId = id;
    held.Slot = slot;
    // The claim time lies in the past on the server's clock. The record is returned as a copy, so
    // it stays usable after the saved one has been removed.
    held.ClaimTime = backend.serverTime - 4000;
    Lootboxes().push_back(held);
    return held;
  }
};

TEST_F(ChestManagerTest, AShopChestIsRecordedInTheCurrentWorldWithoutASlot) {
  CreateNewPlayer();
  // World W2 is recorded as 1, because the saved world counts from 0.
  Progression().CurrentWorld = "W2";
  Chests().BuyChest(ChestType::SILVER);
  ASSERT_EQ(Lootboxes().size(), 1u);
  const LootboxSaveData::Data& chest = Lootboxes().front();
  // The chest kind serves as the index into the new variant's assets: SILVER takes entry 1.
  EXPECT_EQ(chest.LootboxId, parameters->NewLootBoxParameters[1]->Id);
  EXPECT_EQ(chest.World, 1);
  EXPECT_TRUE(chest.FromShop);
  EXPECT_EQ(chest.Slot, -1);
  EXPECT_EQ(chest.ClaimTime, backend.serverTime);
  EXPECT_TRUE(chest.IsNew);
  EXPECT_TRUE(Hub().LootboxSaveState.IsDirty());
  EXPECT_FALSE(Screen().Showing()) << "buying opens nothing";

  // Two assets remain, at 0 and 1, so GOLD with index 2 has none. The purchase must then add no
  // record, and the count stays at 1. The reference taken above is not read after this call, since
  // a growing list could move its elements.
  parameters->NewLootBoxParameters.resize(2);
  Chests().BuyChest(ChestType::GOLD);
  EXPECT_EQ(Lootboxes().size(), 1u);
  EXPECT_TRUE(Logged("ChestManager: no lootbox asset for chest kind 2"));
}

TEST_F(ChestManagerTest, ShopChestsOpenOneAfterAnotherAndTheHomeAnimatesOnlyAfterTheLastClose) {
  CreateNewPlayer();
  Chests().BuyChest(ChestType::WOOD);
  Chests().BuyChest(ChestType::SILVER);
  Chests().BuyChest(ChestType::GOLD);
  OpenHome();
  // Opening the home starts the first chest without a tap, so of the three bought 2 are still
  // pending, then 1, then 0.
  for (int following : {2, 1, 0}) {
    SCOPED_TRACE(following);
    ASSERT_TRUE(Screen().Showing());
    EXPECT_EQ(Screen().AutoOpeningRequestCount(), following);
    EXPECT_EQ(ShopChests(), following) << "the opened chest leaves the record at once";
    EXPECT_FALSE(Chests().AnimatingHome());
    EXPECT_FALSE(Home().references.MainCanvas->activeSelf());
    TapThroughTheShow();
    if (following > 0) {
      EXPECT_FALSE(Chests().AnimatingHome()) << "the next chest comes first";
      EXPECT_FALSE(Home().references.MainCanvas->activeSelf());
      // The next chest does not open in the frame of the close, so a few steps pass before the
      // loop looks at the screen again.
      Step(3);
    }
  }
  EXPECT_TRUE(Home().references.MainCanvas->activeSelf());
  // The main canvas is back in the frame of the last close, while the animations begin shortly
  // after it and lock the home's buttons as long as they run.
  Step(3);
  EXPECT_TRUE(Chests().AnimatingHome());
  EXPECT_TRUE(HomeLocked());
  Step(30);
  EXPECT_FALSE(Chests().AnimatingHome());
  EXPECT_FALSE(HomeLocked());
  EXPECT_FALSE(Screen().gameObject()->activeSelf());
}

TEST_F(ChestManagerTest, TheGemsFlyAndTheCounterCountsUpAfterTheOpenings) {
  CreateNewPlayer();
  Hub().CurrencySaveState.State.HardCurrency = 60;
  // Of the 60 gems 55 have not been shown yet, so the counter starts at 60 - 55 = 5 and climbs to
  // 60.
  Hub().CurrencySaveState.State.MoneyToLoad = 55;
  OpenHome();
  EXPECT_EQ(Home().references.Coins->text(), "5");
  EXPECT_TRUE(HomeLocked());
  // The gems are counted in each frame and the highest count is kept, since no single frame is
  // known to show the whole burst. 55 gems won make 5.5, which rounds to 6.
  int mostGems = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    int gems = 0;
    engine::Transform* canvas = Chests().transform();
    for (int i = 0; i < canvas->childCount(); ++i)
      gems += canvas->GetChild(i)->name() == "Gem(Clone)" && canvas->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    mostGems = std::max(mostGems, gems);
  }
  EXPECT_EQ(mostGems, 6);
  EXPECT_EQ(Home().references.Coins->text(), "60");
  EXPECT_EQ(Hub().CurrencySaveState.State.MoneyToLoad, 0);
  EXPECT_FALSE(HomeLocked());
}

TEST_F(ChestManagerTest, TheGemBurstIsATenthOfTheGemsWonRoundedHalfToEven) {
  // 45 and 55 lie exactly between two counts and go to the even one: 4.5 becomes 4 and 5.5 becomes
  // 6. In the same way 5 gives 0 and 15 gives 2, while 104 simply rounds down to 10. A negative
  // amount keeps its sign.
  const std::pair<int, int> cases[] = {{45, 4}, {55, 6}, {0, 0}, {5, 0}, {15, 2}, {104, 10}, {-20, -2}};
  for (const auto& [won, gems] : cases) EXPECT_EQ(ChestManager::GemCount(won), gems) << won;
}

TEST_F(ChestManagerTest, ALootboxOpensOnlyWhileItsRecordIsHeld) {
  CreateNewPlayer();
  OpenHome();
  // These steps let the home finish its own animations before a chest is opened by hand.
  Step(30);
  const LootboxSaveData::Data held = SlotLootbox(parameters->NewLootBoxParameters[0]->Id, 0);
  // The first opening removes the saved record, and this removal is what protects against a double
  // grant: the second call passes the same data but finds nothing to match it.
  ASSERT_TRUE(Chests().OpenChest(held, 0));
  EXPECT_TRUE(Lootboxes().empty());
  const std::size_t tiles = Screen().Tiles().size();
  EXPECT_GT(tiles, 0u);
  // A second tap on the slot, or a second video result, meets no record.
  EXPECT_FALSE(Chests().OpenChest(held, 0));
  EXPECT_EQ(Screen().Tiles().size(), tiles);
  EXPECT_TRUE(Logged("ChestManager: lootbox " + held.LootboxId + " (slot 0) is no longer held"));
}

TEST_F(ChestManagerTest, WithoutTheRewardTablesAnOpeningIsRefusedAndTheLootboxKept) {
  CreateNewPlayer(false);
  ASSERT_EQ(brelmoss::DataManager::RewardInfos(), nullptr);
  Chests().BuyChest(ChestType::WOOD);
  // Opening the home tries the pending chest, which is refused for lack of tables. The record must
  // survive that attempt so that the chest can still be opened later.
  OpenHome();
  EXPECT_FALSE(Screen().Showing());
  EXPECT_EQ(ShopChests(), 1);
  EXPECT_TRUE(Logged("ChestManager: the reward tables are not loaded yet"));
  // The home is not left waiting for a screen that never shows.
  Step(30);
  EXPECT_FALSE(HomeLocked());
}

TEST_F(ChestManagerTest, AnUnknownLootboxOpensAsTheFirstOldVariantAsset) {
  CreateNewPlayer();
  OpenHome();
  Step(30);
  // No asset has this id, so the opening falls back to the first entry of LootboxParameters and
  // the record is used up as usual.
  ASSERT_TRUE(Chests().OpenChest(SlotLootbox("NO_SUCH_BOX", 1), 0));
  EXPECT_TRUE(Lootboxes().empty());
  // Without any entry there is nothing left to fall back on. Granting nothing and still dropping
  // the record would lose the player's lootbox, so the opening is refused and the record stays.
  parameters->LootboxParameters.clear();
  const LootboxSaveData::Data kept = SlotLootbox("NO_SUCH_BOX", 1);
  // The first show is finished before the second attempt, so the refusal is due to the asset alone
  // and not to a busy screen.
  TapThroughTheShow();
  EXPECT_FALSE(Chests().OpenChest(kept, 0));
  EXPECT_EQ(Lootboxes().size(), 1u);
  EXPECT_TRUE(Logged("ChestManager: no lootbox asset for lootbox NO_SUCH_BOX (slot 1); it stays held"));
}

TEST_F(ChestManagerTest, OutsideTheHomeSceneNoChestPendingMeansNothingHappens) {
  CreateNewPlayer();
  // The home is never opened in this test and no chest was bought, so the check has neither a show
  // nor a home animation to start.
  Chests().CheckOpeningRequests(false);
  Step(30);
  EXPECT_FALSE(Chests().AnimatingHome());
  EXPECT_FALSE(Screen().Showing());
}

}  // namespace
}  // namespace home_test
