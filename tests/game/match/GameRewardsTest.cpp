/*
 * Wins two-player matches and checks which rewards are offered, when they reach the save data and
 * how often. The fixture prepares the rewards and the map, and the match itself is created only in
 * Win, so a test changes slots, lists or saved entries before calling it. In the new variant the
 * rewards wait in VictoryRewards until GoBackHome or ClaimEndGameRV pays them out; in the old one
 * the victory itself pays.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/io/AssetRef.h"
#include "game/app/GameParameters.h"
#include "game/app/GameReferences.h"
#include "game/app/SingletonMB.h"
#include "game/config/ABTestManager.h"
#include "game/config/DataManager.h"
#include "game/match/GameManager.h"
#include "game/rewards/ItemParameters.h"
#include "platform/sdk/Ombrixkit.h"
#include "platform/sdk/ScriptedPolicy.h"
#include "tests/game/match/GameFixture.h"

namespace {

using brelmoss::GameReferences;

// Two spawns for two participants, so no spawn is left over for a neutral tower.
const std::vector<std::string> kTwoSpawns{"##########", "#R######R#", "##########", "##########"};

// A won match on a two-player level, with the packaged currency item, lootboxes and reward tables,
// and two unlocked lootbox slots.
class GameRewardsTest : public match_test::GameTest {
 protected:
  GameRewardsTest() {
    UsePackagedRewards();
    UseMap(kTwoSpawns, 2);
    Step();
  }

  // Plays the match to a victory and past the victory wave.
  void Win() {
    StartGame();
    // The only opponent falls, which is an immediate victory.
    game->OnPlayerDie(1, 0);
    Step(20);
  }

  int Gems() const { return hub->CurrencySaveState.State.HardCurrency; }
  std::size_t Chests() const { return hub->LootboxSaveState.State.Lootboxes.size(); }
  // Adds the entry if the level has none, so tests can set its fields before the first match and
  // read them afterwards.
  brelmoss::ProgressionSaveData::Data& Entry() { return hub->ProgressionSaveState.State.GetOrAddLevel("T_1"); }
};

// The two rewards are the currency and the chest. Leaving twice and then claiming the video tries
// three ways to collect them, and only the first may pay.
TEST_F(GameRewardsTest, ANewVariantFirstClearGrantsCurrencyAndTheChestOnceOnLeaving) {
  ASSERT_NE(brelmoss::DataManager::RewardInfos(), nullptr);
  Win();
  ASSERT_EQ(game->VictoryRewards().size(), 2u);
  EXPECT_EQ(Gems(), 0) << "nothing is granted before the player leaves";
  EXPECT_EQ(Chests(), 0u);
  EXPECT_FALSE(Entry().ChestEarned);
  EXPECT_TRUE(logs.ContainsLog("Current world: WT"));
  EXPECT_TRUE(logs.ContainsLog("End Game chest request: 0"));

  game->GoBackHome();
  game->GoBackHome();
  game->ClaimEndGameRV();
  EXPECT_EQ(Gems(), 100) << "a second tap grants nothing more";
  EXPECT_EQ(Chests(), 1u);
  EXPECT_TRUE(Entry().ChestEarned);
}

TEST_F(GameRewardsTest, AClearWhoseChestWasGivenGivesCurrencyOnly) {
  Entry().ChestEarned = true;
  Win();
  ASSERT_EQ(game->VictoryRewards().size(), 1u);
  game->GoBackHome();
  EXPECT_EQ(Gems(), 100);
  EXPECT_EQ(Chests(), 0u);
}

TEST_F(GameRewardsTest, AClearWithoutAFreeSlotLeavesTheChestForALaterClear) {
  // Both slots now ask for level 5, which leaves none open to the player. ChestEarned must stay
  // false, or the chest would be lost for later clears.
  hub->Config.LootboxLevelLock = {5, 5};
  Win();
  ASSERT_EQ(game->VictoryRewards().size(), 1u);
  game->GoBackHome();
  EXPECT_EQ(Chests(), 0u);
  EXPECT_FALSE(Entry().ChestEarned);
}

TEST_F(GameRewardsTest, WithoutLootboxesOrRewardTablesTheVictoryGivesNoChestAndSaysSo) {
  parameters->NewLootBoxParameters.clear();
  Win();
  EXPECT_EQ(game->VictoryRewards().size(), 1u);
  EXPECT_TRUE(logs.ContainsError("End Game chest refused: the tuning asset lists no lootbox"));
  EXPECT_FALSE(Entry().ChestEarned);
}

// The SDK's scripted policy answers the rewarded video.
class GameRewardedVideoTest : public GameRewardsTest, public testing::WithParamInterface<platform::ScriptedOutcome> {};

// A failed video still pays once. A completed one pays double or triple as Multiply3RV tells, for
// example 300 gems at 3, but the two slots hold the chests to two.
TEST_P(GameRewardedVideoTest, ACompletedVideoMultipliesTheRewardsAndAFailedOneGrantsThemOnce) {
  platform::Ombrixkit::Reset();
  // The kit takes ownership of the policy. It is restarted for each outcome so that no earlier
  // answers carry over.
  platform::Ombrixkit::Start({.policy = std::make_unique<platform::ScriptedPolicy>(GetParam(), 1)});
  const bool complete = GetParam() == platform::ScriptedOutcome::Succeed;
  Win();
  const int multiplier = complete ? (game->Multiply3RV() ? 3 : 2) : 1;
  game->ClaimEndGameRV();
  Step(5);
  EXPECT_EQ(Gems(), 100 * multiplier);
  EXPECT_EQ(Chests(), static_cast<std::size_t>(std::min(multiplier, 2))) << "one lootbox per unit while slots last";
  EXPECT_EQ(logs.ContainsLog("Rewarded complete"), complete);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, GameRewardedVideoTest,
                         testing::Values(platform::ScriptedOutcome::Succeed, platform::ScriptedOutcome::Fail));

// Old variant: the map's lists are granted at the victory itself.
class OldGameRewardsTest : public GameRewardsTest {
 protected:
  // The base constructor has already drawn the map, which Map() needs. The amounts 100 and 25
  // differ so that the balance tells which list was granted.
  OldGameRewardsTest() {
    brelmoss::SingletonMB<brelmoss::ABTestManager>::Instance()->SetOldVersion(true);
    auto currency = engine::AssetRef<brelmoss::ItemParameters>::Load("items/CURRENCY");
    Map().rewards.FirstTimeRewards = {{currency, 100}};
    Map().rewards.ReclearRewards = {{currency, 25}};
  }
  brelmoss::Map& Map() { return *parameters->Worlds.front()->maps.front(); }
};

TEST_F(OldGameRewardsTest, AFirstClearGrantsTheFirstTimeRewardsAndTheVideoButtonOnlyLeadsHome) {
  Win();
  EXPECT_EQ(hub->CurrencySaveState.State.Currency, 100);
  EXPECT_EQ(game->VictoryRewards().size(), 1u);
  // The rewards were paid at the victory, so claiming the video must leave the balance at 100.
  game->ClaimEndGameRV();
  Step(5);
  EXPECT_EQ(hub->CurrencySaveState.State.Currency, 100);
}

TEST_F(OldGameRewardsTest, AReclearGrantsTheReclearRewards) {
  // One saved clear is what turns the next victory into a reclear.
  Entry().ClearTimes = 1;
  Win();
  EXPECT_EQ(hub->CurrencySaveState.State.Currency, 25);
}

TEST_F(OldGameRewardsTest, AMapWithoutRewardsSaysSoAndTheVictoryGoesOn) {
  Map().rewards.FirstTimeRewards.clear();
  Win();
  EXPECT_TRUE(logs.ContainsError("Unable to find rewards for map T_1"));
  // The missing list costs the rewards only; the clear is still saved.
  EXPECT_EQ(Entry().ClearTimes, 1);
}

}  // namespace
