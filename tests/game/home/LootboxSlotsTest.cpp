// The lootbox slots of both home screens: their states over the backend's clock, the two ways of
// opening, what an opening grants, and the arrival of a lootbox won in the last match.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/io/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/home/HomeUIMain.h"
#include "game/home/HomeUILootbox.h"
#include "game/home/HomeUILootboxCollectOLD.h"
#include "game/home/HomeUILootboxOLD.h"
#include "game/rewards/ChestManager.h"
#include "game/rewards/HomeUILootboxCollect.h"
#include "game/rewards/ItemKinds.h"
#include "game/scenes/ChestService.h"
#include "platform/sdk/Ombrixkit.h"
#include "platform/sdk/OmbrixkitPolicy.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

using brelmoss::LootboxSaveData;
using brelmoss::LootboxSlotView;
using State = LootboxSlotView::State;

// Rewarded videos that come and go as the test says, each watched or skipped as it says.
class VideoPolicy : public platform::OmbrixkitPolicy {
 public:
  // The tests change these two while the home is running, through the fixture's `videos` pointer.
  bool available = true;
  bool watched = true;
  int shown = 0;

  bool IsRewardedVideoAvailable() override { return available; }
  bool IsPurchasingAvailable() override { return false; }
  // The callbacks here run at once, inside the call, so no caller is left waiting for an answer.
  void ShowInterstitial(std::function<void()> finished) override { finished(); }
  // A skipped or unavailable video still raises `shown`, so it counts the requests. The answer is
  // true only when the video was both available and watched.
  void ShowRewardedVideo(std::function<void(bool)> finished) override {
    ++shown;
    finished(available && watched);
  }
  // Although purchasing is reported as unavailable, a purchase is still answered, with a failure,
  // so its callback is not lost.
  void Purchase(const platform::StoreProduct&, std::function<void(platform::PurchaseAnswer)> finished) override {
    finished(platform::PurchaseAnswer::Fail(platform::PurchaseFailureReason::Unknown));
  }
  void ShowPrivacyConsentSettings(std::function<void()> closed) override { closed(); }
};

// Gives the tests control over the held lootboxes, the backend's clock and the videos. Bar, Asset
// and ScreenShowing pick the object of the variant by `oldVersion`, so one test body can serve
// both. Lootboxes go straight into the save state, and the slots take them up when the home opens
// or on RefreshUI.
class LootboxSlotsTest : public HomeFixture {
 protected:
  LootboxSlotsTest() {
    // Drops whatever was started before, so that the policy below is the one in force.
    platform::Ombrixkit::Reset();
    auto policy = std::make_unique<VideoPolicy>();
    // The pointer has to be taken before the move. From Start on the kit owns the policy, and
    // `videos` only borrows it.
    videos = policy.get();
    platform::Ombrixkit::Start({.policy = std::move(policy)});
  }

  // The variant's player with two unlocked worlds, the reward tables and the chest service.
  void CreateHomePlayer(bool old) {
    CreatePlayer(old);
    LoadSheets();
    Hub().PlayerSaveData.State.NicknameChoosen = true;
    // A slot opens when more worlds are unlocked than its number says. With two unlocked, slot 2
    // is open (2 > 1) and slot 3 locked (2 is not more than 2) until a third world comes.
    Hub().Config.LootboxLevelLock = {0, 0, 1, 2};
    Progression().UnlockedWorlds = {"W1", "W2"};
    brelmoss::ChestService::Add();
  }
  brelmoss::LootboxBar& Bar() const {
    if (oldVersion) return *Home().references.lootboxOld;
    return *Home().references.lootbox;
  }
  // Looks the slot up in the home now open, so a reference kept from before OpenHome must be
  // fetched again. An index outside the bar throws instead of reading past its end.
  LootboxSlotView& Slot(int i) const { return *Bar().Slots().at(static_cast<std::size_t>(i)); }
  std::vector<LootboxSaveData::Data>& Lootboxes() const { return Hub().LootboxSaveState.State.Lootboxes; }
  // A lootbox of the variant's first asset that went into `slot` `secondsAgo` seconds ago.
  LootboxSaveData::Data& Hold(int slot, std::int64_t secondsAgo, bool isNew = false) {
    LootboxSaveData::Data held;
    held.LootboxId = Asset().Id;
    held.Slot = slot;
    held.ClaimTime = backend.serverTime - secondsAgo;
    held.IsNew = isNew;
    Lootboxes().push_back(held);
    // Refers into the vector, so another Hold may leave it dangling.
    return Lootboxes().back();
  }
  brelmoss::LootboxParameters& Asset() const {
    return oldVersion ? *parameters->LootboxParameters.front() : *parameters->NewLootBoxParameters.front();
  }
  static std::string Timer(const LootboxSlotView& slot) { return slot.references.timerText->text(); }
  static bool VideoButton(const LootboxSlotView& slot) { return slot.references.waitingUnlockButton->activeSelf(); }
  bool ScreenShowing() const {
    if (oldVersion) return Home().references.lootboxCollectOld->Showing();
    return brelmoss::ChestManager::Instance()->References.LootboxCollect->Showing();
  }

  VideoPolicy* videos = nullptr;
};

TEST_F(LootboxSlotsTest, SlotsLockedUntilEnoughWorldsAreUnlockedOpenAtTheNextHomeStart) {
  CreateHomePlayer(true);
  OpenHome();
  ASSERT_EQ(Bar().Slots().size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(i).CurrentState(), State::Empty) << i;
  EXPECT_EQ(Slot(3).CurrentState(), State::Locked);
  EXPECT_EQ(Slot(3).references.unlockWorldText->text(), "World 2");
  EXPECT_TRUE(Slot(3).references.lockedContainer->activeSelf());
  EXPECT_FALSE(Slot(3).references.emptyContainer->activeSelf());

  Progression().UnlockedWorlds.push_back("W3");
  // A refresh redraws the slots but does not judge the lock again, even though three worlds now
  // exceed the 2.
  Home().RefreshUI();
  EXPECT_EQ(Slot(3).CurrentState(), State::Locked) << "a slot stays locked for the whole visit";
  OpenHome();
  EXPECT_EQ(Slot(3).CurrentState(), State::Empty);
}

TEST_F(LootboxSlotsTest, TheOldBarMakesWayForTheHomeSubMenus) {
  CreateHomePlayer(true);
  OpenHome();
  engine::RectTransform* panel = Bar().references.container.get();
  Home().references.mainUi->CALLBACK_BUTTON_OnOpenSettings();
  // Opening the settings slides the bar 160 units down and closing them brings it back to 0. Five
  // frames cover either slide.
  Step(5);
  EXPECT_FLOAT_EQ(panel->anchoredPosition().y, -160.0f);
  Home().references.mainUi->OnCloseSubMenu();
  Step(5);
  EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 0.0f);
}

TEST_F(LootboxSlotsTest, TheNewVariantHasFourOpenSlots) {
  CreateHomePlayer(false);
  OpenHome();
  ASSERT_EQ(Bar().Slots().size(), 4u);
  // The lock numbers are the same ones that keep the old bar's slot 3 locked; the new bar opens
  // all four regardless.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Slot(i).CurrentState(), State::Empty) << i;
}

TEST_F(LootboxSlotsTest, AWaitingLootboxCountsDownOnTheBackendClockAndOpensOnceItsTimeHasPassed) {
  CreateHomePlayer(true);
  Asset().OpeningDurationInS = 3600;
  // 59 minutes and 18 seconds are 3558 s, which leaves 42 of the 3600. The bar shows the time left
  // as a share of the whole, 42/3600, so it empties as the wait goes on.
  Hold(1, 59 * 60 + 18);
  OpenHome();
  LootboxSlotView& slot = Slot(1);
  EXPECT_EQ(slot.CurrentState(), State::Waiting);
  EXPECT_EQ(Timer(slot), "00:00:42");
  EXPECT_FLOAT_EQ(slot.references.timerBarImages.front()->fillAmount(), 42.0f / 3600.0f);
  EXPECT_TRUE(slot.references.waitingContainer->activeSelf());

  // The clock moves by exactly the time left. A lootbox is ready only once more than its duration
  // has passed, so 0 s left still waits and the next second opens it.
  backend.serverTime += 42;
  Step();
  EXPECT_EQ(slot.CurrentState(), State::Waiting) << "at 0 s left it still waits";
  EXPECT_EQ(Timer(slot), "00:00:00");
  backend.serverTime += 1;
  Step();
  EXPECT_EQ(slot.CurrentState(), State::CanOpen);
  EXPECT_TRUE(slot.references.canOpenContainer->activeSelf());
  EXPECT_FALSE(slot.references.waitingContainer->activeSelf());
}

TEST_F(LootboxSlotsTest, TheTimeLeftReadsAsATimeSpan) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "00:00:00"}, {42, "00:00:42"}, {3723, "01:02:03"}, {86'399, "23:59:59"}, {93'784, "1.02:03:04"}, {-5, "00:00:00"}};
  // 3723 s are 1 h, 2 min and 3 s. The day appears only from 86'400 s on, so 86'399 still reads
  // without one, and 93'784 is one day plus 7384 s, or 2 h, 3 min and 4 s. Negative time reads as
  // zero.
  for (const auto& [seconds, text] : cases) EXPECT_EQ(LootboxSlotView::TimeSpanText(seconds), text) << seconds;
}

TEST_F(LootboxSlotsTest, ALootboxWithNoOpeningTimeShowsAnEmptyBarAndAMissingAssetAnEmptySlot) {
  CreateHomePlayer(true);
  // With a duration of 0 the share of time left would be a division by zero, and the bar must show
  // 0 instead. The slot still waits, as no time beyond the 0 s has passed.
  Asset().OpeningDurationInS = 0;
  Hold(0, 0);
  LootboxSaveData::Data lost;
  // An id without an asset must not stop the home: the slot shows as empty, reports that it holds
  // nothing and logs the id.
  lost.LootboxId = "NO_SUCH_BOX";
  lost.Slot = 2;
  Lootboxes().push_back(lost);
  OpenHome();
  EXPECT_EQ(Slot(0).CurrentState(), State::Waiting);
  EXPECT_EQ(Slot(0).references.timerBarImages.front()->fillAmount(), 0.0f);
  EXPECT_EQ(Slot(2).CurrentState(), State::Empty);
  EXPECT_FALSE(Slot(2).HoldsLootbox());
  EXPECT_TRUE(Logged("Lootbox slot 2: no lootbox asset \"NO_SUCH_BOX\""));
}

TEST_F(LootboxSlotsTest, TheVideoButtonFollowsTheVideosAvailabilityAndOnlyAWatchedVideoOpens) {
  CreateHomePlayer(false);
  videos->available = false;
  Hold(0, 10);
  OpenHome();
  LootboxSlotView& slot = Slot(0);
  ASSERT_EQ(slot.CurrentState(), State::Waiting);
  EXPECT_FALSE(VideoButton(slot));
  videos->available = true;
  // The slot asks for availability again as frames run, so the button appears without a refresh of
  // the home.
  Step();
  EXPECT_TRUE(VideoButton(slot));

  videos->watched = false;
  slot.CALLBACK_BUTTON_OnClaimWithRV();
  // A video that wasn't watched to the end leaves both the slot and the saved lootbox as they
  // were.
  Step(3);
  EXPECT_EQ(slot.CurrentState(), State::Waiting);
  EXPECT_EQ(Lootboxes().size(), 1u);

  videos->watched = true;
  slot.CALLBACK_BUTTON_OnClaimWithRV();
  Step(3);
  EXPECT_EQ(slot.CurrentState(), State::Empty);
  EXPECT_TRUE(Lootboxes().empty());
  EXPECT_TRUE(ScreenShowing());
  // One request for the skipped video and one for the watched one, so neither tap asked twice.
  EXPECT_EQ(videos->shown, 2);
}

// Each variant opens a ready lootbox with its button, once however often it is tapped.
class LootboxOpeningTest : public LootboxSlotsTest, public testing::WithParamInterface<bool> {};

TEST_P(LootboxOpeningTest, AReadyLootboxOpensOnceWithItsButton) {
  CreateHomePlayer(GetParam());
  // Slot 2 is open in both variants, so the same body runs for either.
  Hold(2, Asset().OpeningDurationInS + 1);
  OpenHome();
  LootboxSlotView& slot = Slot(2);
  ASSERT_EQ(slot.CurrentState(), State::CanOpen);
  slot.CALLBACK_BUTTON_OnClaim();
  // No frame passes between the taps. The first must already have taken the lootbox out of the
  // save state, so that the second finds nothing to open.
  slot.CALLBACK_BUTTON_OnClaim();
  EXPECT_EQ(slot.CurrentState(), State::Empty);
  EXPECT_TRUE(Lootboxes().empty());
  EXPECT_TRUE(Hub().LootboxSaveState.IsDirty());
  EXPECT_TRUE(ScreenShowing());
  if (GetParam()) {
    // The tiles show that the screen was opened with rewards and not merely made visible.
    EXPECT_FALSE(Home().references.lootboxCollectOld->Tiles().empty());
  } else {
    EXPECT_FALSE(brelmoss::ChestManager::Instance()->References.LootboxCollect->Tiles().empty());
  }
}

// true stands for the old variant, as in CreateHomePlayer, and the generator turns it into the
// test's name.
INSTANTIATE_TEST_SUITE_P(Variants, LootboxOpeningTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Old" : "New"; });

TEST_F(LootboxSlotsTest, AnOpeningGrantsItsCurrencyFragmentsAndLandPieces) {
  CreateHomePlayer(true);
  // One sure entry per lootbox: its draws all land on it.
  auto lootbox = [&](const std::string& item, int draws) {
    // Changes the variant's first asset in place, so each round replaces the content of the one
    // before. Hold uses this same asset for its lootboxes.
    brelmoss::LootboxParameters& asset = Asset();
    asset.RewardCount = draws;
    const std::string id = "items/" + item;
    asset.PossibleContent = {{{engine::AssetRef<brelmoss::ItemParameters>(id, engine::Assets::Load<brelmoss::ItemParameters>(id)), 1}, 1.0f}};
  };
  OpenHome();
  // The balance before the openings, as the player may already have stars; the currency case
  // counts only what was added.
  const int stars = Hub().CurrencySaveState.State.Currency;
  struct Case {
    const char* item;
    int draws;
    std::function<int()> count;
  };
  const Case cases[] = {
      {"CURRENCY", 3, [&] { return Hub().CurrencySaveState.State.Currency - stars; }},
      {"F_P_FIRE", 4, [&] {
         // There may be no record for P_FIRE, in which case GetAbility gives null and the count is
         // 0.
         const auto* fire = Hub().AbilitySaveState.State.GetAbility("P_FIRE");
         return fire ? fire->FragmentCount : 0;
       }},
      {"ground", 2, [&] { return Hub().BuildingSaveData.State.BuildingInventory["ground"]; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    lootbox(c.item, c.draws);
    Hold(0, Asset().OpeningDurationInS + 1);
    // The home is already open here, so the new lootbox reaches its slot through a refresh.
    Home().RefreshUI();
    Slot(0).CALLBACK_BUTTON_OnClaim();
    // A draw yields one piece of the only entry, so the amount equals the draws: 4 draws of
    // F_P_FIRE make 4 fragments.
    EXPECT_EQ(c.count(), c.draws);
    // The screen is closed and given its frames before the next round opens another lootbox on it.
    Home().references.lootboxCollectOld->CALLBACK_BUTTON_Close();
    Step(5);
  }
}

TEST_F(LootboxSlotsTest, ALootboxWonInTheLastMatchShowsEmptyIconsUntilItsChestHasLanded) {
  CreateHomePlayer(false);
  Hold(1, 5, true);
  OpenHome();
  LootboxSlotView& slot = Slot(1);
  // The slot already holds the lootbox, but its icon is scaled to nothing until the chest arrives.
  EXPECT_EQ(slot.references.lootboxIconWaitingImage->transform()->localScale().x, 0.0f);
  EXPECT_EQ(brelmoss::ChestManager::Instance()->WaitingSlots().size(), 1u);
  Home().RefreshUI();
  EXPECT_EQ(brelmoss::ChestManager::Instance()->WaitingSlots().size(), 1u) << "a queued slot is not queued twice";
  Step(40);
  EXPECT_FLOAT_EQ(slot.references.lootboxIconWaitingImage->transform()->localScale().x, 1.0f);
  // The new mark is removed by the landing. Without that, the next visit would play the arrival
  // again.
  EXPECT_FALSE(Lootboxes().front().IsNew);
  EXPECT_TRUE(brelmoss::ChestManager::Instance()->WaitingSlots().empty());

  OpenHome();
  EXPECT_TRUE(brelmoss::ChestManager::Instance()->WaitingSlots().empty()) << "it arrives once";
  EXPECT_FLOAT_EQ(Slot(1).references.lootboxIconWaitingImage->transform()->localScale().x, 1.0f);
}

TEST_F(LootboxSlotsTest, LeavingTheHomeWhileAChestFliesInKeepsTheLootboxNewForTheNextVisit) {
  CreateHomePlayer(false);
  Hold(0, 5, true);
  OpenHome();
  // Eight frames catch the chest on its way, well short of the forty the test above allows for a
  // landing.
  Step(8);
  engine::SceneManager::LoadScene("GameNew");
  Step(40);
  // ChestManager is still there after the home has gone, so its flight must end with the scene
  // instead of going on without its slot.
  EXPECT_FALSE(brelmoss::ChestManager::Instance()->AnimatingHome());
  EXPECT_TRUE(Lootboxes().front().IsNew);
  OpenHome();
  // The flight never landed, so the mark stayed and the reopened home queues the slot again.
  EXPECT_EQ(brelmoss::ChestManager::Instance()->WaitingSlots().size(), 1u);
}

}  // namespace
}  // namespace home_test
