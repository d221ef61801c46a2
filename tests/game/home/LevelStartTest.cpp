// Starting the current level from the home screen: the opponents handed to the match, the
// transition, the connection test and the match scene of the variant.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/GameReferences.h"
#include "game/config/ABTestManager.h"
#include "game/home/HomeUIMain.h"
#include "game/home/HomeUIStart.h"
#include "game/home/UIPopupPowerSelection.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

using brelmoss::GameReferences;

// Follows a level start from the home's main button to the match scene and checks what is handed
// over on the way. In the new variant the button opens the loadout popup, whose own start button
// fills GameReferences::BotListDatas and leads to "GameNew". In the old variant it opens the level
// panel, which leaves that list empty and leads to "Game", asking first when a first clear would
// find no free chest slot. GameReferences is static state, so the tests read it directly. The
// scene changes some frames after the tap, which is why its arrival is awaited with StepUntil.
class LevelStartTest : public HomeFixture {
 protected:
  int PlayerReads() const { return Reads(Storage().PlayerStorage); }
};

TEST_F(LevelStartTest, TheNewVariantHandsItsBotsOverAndOpensGameNew) {
  StartHome(false);
  Progression().CurrentLevel = "W1_L4";  // three players
  Home().references.mainUi->CALLBACK_BUTTON_StartGame();
  brelmoss::UIPopupPowerSelection& loadout = *Home().references.PowerSelectionPopup;
  EXPECT_TRUE(loadout.gameObject()->activeSelf());
  // Taken once the popup is open, so that reads made while the home started don't count. The two
  // taps below together may add only one.
  const int readsBefore = PlayerReads();
  loadout.CALLBACK_BUTTON_StartGame();
  // A second tap while the transition runs starts nothing more.
  loadout.CALLBACK_BUTTON_StartGame();

  // Three players are the local one and two bots. The assertion also keeps the loop below from
  // passing on an empty list.
  ASSERT_EQ(GameReferences::BotListDatas.size(), 2u);
  for (const auto& bot : GameReferences::BotListDatas) {
    EXPECT_FALSE(bot.Nickname.empty());
    ASSERT_NE(bot.Tower, nullptr);
    EXPECT_NE(bot.Tower->Id, Hub().AbilitySaveState.State.TowerAbility);
    EXPECT_NE(bot.Ball, nullptr);
    EXPECT_NE(bot.Skin, nullptr);
  }
  // One line each, although the button was tapped twice, shows that the second tap did not run the
  // start again.
  EXPECT_EQ(Lines("Bots==> 2"), 1);
  EXPECT_EQ(Lines("POPUP Hide"), 1);
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "GameNew"; }, 50));
  EXPECT_EQ(PlayerReads(), readsBefore + 1);
}

TEST_F(LevelStartTest, TheOldVariantStartsFromTheLevelPanelAndOpensGame) {
  CreatePlayer(true);
  // A single slot without a lock and with nothing in it, so the first clear starts without a
  // question.
  Hub().Config.LootboxLevelLock = {0};
  OpenHome();
  Home().references.mainUi->CALLBACK_BUTTON_StartGame();
  brelmoss::HomeUIStart& panel = *Home().references.start;
  EXPECT_TRUE(panel.IsOpen);
  EXPECT_EQ(panel.references.levelName[0]->text(), "Level 1-1");
  EXPECT_TRUE(panel.IsFirstClear);
  panel.CALLBACK_BUTTON_StartGame();
  // The old variant leaves the bots to the match.
  EXPECT_TRUE(GameReferences::BotListDatas.empty());
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Game"; }, 50));
}

TEST_F(LevelStartTest, AFirstClearAsksWhenEveryOpenChestSlotIsTaken) {
  CreatePlayer(true);
  // Slots 0 and 1 are open and slot 2 stays locked, so two held chests use up what the player has.
  Hub().Config.LootboxLevelLock = {0, 0, 5};
  OpenHome();
  brelmoss::HomeUIStart& panel = *Home().references.start;
  // Writes a chest straight into the save state. Only the slot matters to the question asked here,
  // so the other fields keep their defaults.
  auto hold = [&](int slot) {
    brelmoss::LootboxSaveData::Data held;
    held.Slot = slot;
    Hub().LootboxSaveState.State.Lootboxes.push_back(held);
  };
  hold(0);
  panel.SetLevel("W1_L1");
  // Slot 1 is free: no question.
  panel.CALLBACK_BUTTON_StartGame();
  EXPECT_FALSE(panel.references.confirmPopupObject->activeSelf());
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Game"; }, 50));

  // The match scene has replaced the home, so the earlier panel reference must not be used again.
  // The reopened home supplies a new one.
  OpenHome();
  brelmoss::HomeUIStart& again = *Home().references.start;
  // The chest in slot 0 is still in the save state, so this one takes the last open slot.
  hold(1);
  again.SetLevel("W1_L1");
  again.CALLBACK_BUTTON_StartGame();
  EXPECT_TRUE(again.references.confirmPopupObject->activeSelf());
  again.CALLBACK_BUTTON_OnComebackLater();
  // The popup needs a few frames to close. Coming back later must also leave the player at home,
  // without a start.
  Step(5);
  EXPECT_FALSE(again.references.confirmPopupObject->activeSelf());
  EXPECT_EQ(ActiveScene(), "Home");

  // A re-clear never asks.
  Played("W1_L1", 4);
  // The panel takes the clear count when the level is set, so it is set again after the clears.
  // Both slots are still full, which leaves the re-clear as the only difference from the case
  // above.
  again.SetLevel("W1_L1");
  EXPECT_EQ(again.references.clearText->text(), "Cleared: 4");
  again.CALLBACK_BUTTON_StartGame();
  EXPECT_FALSE(again.references.confirmPopupObject->activeSelf());
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Game"; }, 50));
}

// The first clear's rewards until the level is won, then the re-clear's, each as a tile.
TEST_F(LevelStartTest, TheLevelPanelShowsTheRewardsOfThisClear) {
  CreatePlayer(true);
  OpenHome();
  brelmoss::HomeUIStart& panel = *Home().references.start;
  // Reads the panel's tiles as the player sees them, leaving out null and hidden ones. A tile
  // showing neither reward becomes "empty", so a blank tile fails the comparison instead of going
  // unnoticed.
  auto shown = [&] {
    std::vector<std::string> tiles;
    for (const auto& tile : panel.RewardItems()) {
      if (!tile || !tile->gameObject()->activeSelf()) continue;
      if (tile->references.currencyRewardObject->activeSelf())
        tiles.push_back(tile->references.currencyQuantityText->text());
      else if (tile->references.lootboxRewardObject->activeSelf())
        tiles.push_back("chest");
      else
        tiles.push_back("empty");
    }
    return tiles;
  };
  panel.SetLevel("W1_L1");
  EXPECT_EQ(shown(), (std::vector<std::string>{"100", "chest"}));
  // The tiles are copies of this template, which must stay hidden or it would show as one reward
  // too many.
  EXPECT_FALSE(panel.references.rewardItemPrefab->gameObject()->activeSelf());

  Played("W1_L1", 1);
  panel.SetLevel("W1_L1");
  Step();  // the first clear's tiles go at the end of the frame
  EXPECT_EQ(shown(), (std::vector<std::string>{"25"}));
  // Counts the children of the parent too, since a leftover tile that RewardItems() no longer
  // lists would otherwise be missed.
  EXPECT_EQ(panel.references.rewardItemPrefab->transform()->parent()->childCount(), 2) << "the template and one tile";
}

TEST_F(LevelStartTest, TheOldVariantsOpponentsPowersShowInTheirSlots) {
  CreatePlayer(true);
  for (const auto& power : parameters->BallParameters) {
    brelmoss::AbilitySaveData::Data known;
    known.Id = power->Id;
    known.Level = 1;
    // Powers the player already has keep their record, as a second one would repeat the id.
    if (!Hub().AbilitySaveState.State.GetAbility(power->Id)) Hub().AbilitySaveState.State.Abilities.push_back(known);
  }
  OpenHome();
  brelmoss::HomeUIStart& panel = *Home().references.start;
  // Every power unlocked: a third opponent power.
  EXPECT_TRUE(panel.ArePowersShown);
  // Asserted because the loop below indexes exactly three entries. The powers are already drawn
  // when the home opens, before the panel is shown.
  ASSERT_EQ(GameReferences::enemyPowers.size(), 3u);
  Home().references.mainUi->CALLBACK_BUTTON_StartGame();
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(panel.references.enemyBallObjects[i]->activeSelf());
    // Slot i must show power i, so the order of the drawn list is checked as well as its content.
    EXPECT_EQ(panel.references.enemyBallLabels[i]->text(), GameReferences::enemyPowers[i]->Name);
  }
}

}  // namespace
}  // namespace home_test
