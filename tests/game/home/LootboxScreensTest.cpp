// The lootbox slots and the opening screens drawn as the player sees them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputFeed.h"
#include "engine/io/Assets.h"
#include "game/home/HomeUILootboxCollectOLD.h"
#include "game/rewards/ChestManager.h"
#include "game/rewards/HomeUILootboxCollect.h"
#include "game/scenes/ChestService.h"
#include "game/tools/DebugManager.h"
#include "tests/game/home/HomeFixture.h"
#include "tests/support/ScreenShooter.h"

namespace home_test {
namespace {

using brelmoss::ItemQuantity;
using brelmoss::LootboxSaveData;
using testing_support::ScreenShooter;

// Brings the lootbox slots and the opening screens of both variants into set states and hands them
// to ScreenShooter under a name. A test checks that the shooter is ready, prepares the player,
// opens the home, steps some frames for the animations and then calls Shoot, which also checks the
// texts on that screen. Lootboxes are written straight into the save state before the home opens,
// so the slots are drawn with them from the start.
class LootboxScreensTest : public HomeFixture {
 protected:
  // The variant's player, with a lootbox opening in slot 1, one ready in slot 2, and in the old
  // variant a locked slot 3.
  void CreateHomePlayer(bool old) {
    CreatePlayer(old);
    Hub().PlayerSaveData.State.NicknameChoosen = true;
    // Only W1 is unlocked, which is enough for the slots with 0 but not for the last one with 3.
    Hub().Config.LootboxLevelLock = {0, 0, 0, 3};
    Progression().UnlockedWorlds = {"W1"};
    brelmoss::ChestService::Add();
    const auto& assets = old ? parameters->LootboxParameters : parameters->NewLootBoxParameters;
    Hold(assets[1]->Id, 1, 125);
    // One second past the opening time is the least that makes a lootbox ready; at exactly the
    // full duration it would still wait.
    Hold(assets[2]->Id, 2, assets[2]->OpeningDurationInS + 1);
  }
  void Hold(const std::string& id, int slot, std::int64_t secondsAgo) {
    LootboxSaveData::Data held;
    held.LootboxId = id;
    held.Slot = slot;
    // Counted back from the backend's clock, so the slot's state doesn't depend on the time of the
    // machine running the test.
    held.ClaimTime = backend.serverTime - secondsAgo;
    Hub().LootboxSaveState.State.Lootboxes.push_back(held);
  }
  static ItemQuantity Entry(const std::string& item, int quantity) {
    const std::string id = "items/" + item;
    return {engine::AssetRef<brelmoss::ItemParameters>(id, engine::Assets::Load<brelmoss::ItemParameters>(id)), quantity};
  }
  // Press and release fall in different frames, so the screen can see both. The nine frames after
  // them give its animation time before the next tap or shot.
  static void Tap() {
    engine::InputFeed::MoveMouse({270.0f, 200.0f});
    engine::InputFeed::PressMouseButton(0);
    Step();
    engine::InputFeed::ReleaseMouseButton(0);
    Step(9);
  }
  // The player's screen: the developer panel that debug builds lay over the home's right side is
  // left out.
  void Shoot(const std::string& name) {
    // The panel may not exist, in which case there is nothing to hide.
    if (auto* developer = engine::Object::FindObjectOfType<brelmoss::DebugManager>()) developer->gameObject()->SetActive(false);
    shooter.Shoot(name);
    ScreenShooter::CheckTexts();
  }

  ScreenShooter shooter;
};

TEST_F(LootboxScreensTest, TheOldVariantsSlotsInEveryState) {
  ASSERT_TRUE(shooter.ready());
  CreateHomePlayer(true);
  OpenHome();
  Step(12);
  Shoot("LootboxSlotsOld");
}

TEST_F(LootboxScreensTest, TheNewVariantsSlots) {
  ASSERT_TRUE(shooter.ready());
  CreateHomePlayer(false);
  OpenHome();
  Step(30);
  Shoot("LootboxSlotsNew");
}

TEST_F(LootboxScreensTest, TheNewOpeningScreenWithAnItemAndItsSummary) {
  ASSERT_TRUE(shooter.ready());
  CreatePlayer(false);
  Hub().PlayerSaveData.State.NicknameChoosen = true;
  brelmoss::ChestService::Add();
  OpenHome();
  Step(30);
  brelmoss::HomeUILootboxCollect& screen = *brelmoss::ChestManager::Instance()->References.LootboxCollect;
  screen.SetReward({Entry("CURRENCY", 50), Entry("F_P_FIRE", 3), Entry("ground", 1)});
  screen.Show(brelmoss::LootboxParameters::ChestType::GOLD, 0);
  Step(8);
  // Two taps lead to the shot of an item and two more to the summary. Changing the rewards or the
  // frames of a tap can change which screen the shots catch.
  Tap();
  Tap();
  Shoot("LootboxOpeningItem");
  Tap();
  Tap();
  Shoot("LootboxOpeningSummary");
}

TEST_F(LootboxScreensTest, TheOldOpeningScreen) {
  ASSERT_TRUE(shooter.ready());
  StartHome(true);
  static_cast<brelmoss::LootboxOpeningScreen&>(*Home().references.lootboxCollectOld)
      .Show({Entry("CURRENCY", 120), Entry("F_P_FIRE", 2), Entry("F_P_BOMB", 1)});
  // The screen was opened directly and not from a slot, so the test hides the main canvas itself.
  Home().ToggleMainCanvas(false);
  Step(12);
  Shoot("LootboxOpeningOld");
}

}  // namespace
}  // namespace home_test
