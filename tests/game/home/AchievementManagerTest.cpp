/*
 * Drives the achievement counters as a match would and checks three results: the live record in
 * the hub, the text stored once a frame has run, and the logged lines. Most tests go through the
 * static AchievementCounters calls, which need a manager in the scene; the last one builds a
 * manager by hand over the local preferences. The flag given to StartScene picks the variant: with
 * true, reaching the objective validates the achievement and unlocks its skins, with false the
 * counters just count. A changed counter stays in the live record until the record is marked dirty
 * and a frame passes.
 */
#include "game/home/AchievementManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/home/AchievementCounters.h"
#include "game/home/AchievementPlayerPrefsStorage.h"
#include "tests/game/home/MetaFixture.h"

namespace brelmoss {
namespace {

using engine::PlayerPrefs;
using nlohmann::json;

class AchievementManagerTest : public meta_test::MetaFixture {
 protected:
  // Counts the lines instead of looking for one, so a second validation of the same achievement
  // would show as 2.
  int ValidationWarnings() const { return Lines(engine::LogType::Warning, "Validate Achievement Win 3 games"); }
  // json::parse throws on empty text, so an empty store becomes a null value that simply fails the
  // comparison.
  json Stored(const std::string& text) const { return text.empty() ? json() : json::parse(text); }
};

TEST_F(AchievementManagerTest, CountersOfAMatchReachTheAchievementRecordOnTheBackend) {
  StartScene(false);
  // Clears per-match values first, so the 250 read below can come from this match alone.
  AchievementCounters::ResetTemporaryData();
  for (int cell = 0; cell < 3; ++cell) AchievementCounters::IncrementPersistentData(AchievementKeys::ConvertedSquare, 1);
  AchievementCounters::IncrementPersistentData(AchievementKeys::CollectedGold, 25);
  AchievementCounters::SetTemporaryData(AchievementKeys::MoneyReached, 250);
  AchievementCounters::IncrementPersistentData(AchievementKeys::WonGame, 1);
  AchievementCounters::SetPersistentData(AchievementKeys::UnlockedWorld, 2);

  // One read call serves both kinds of counter: the per-match 250 and the persistent sum 1 + 1 + 1
  // = 3.
  EXPECT_EQ(AchievementCounters::GetData(AchievementKeys::MoneyReached), 250);
  EXPECT_EQ(AchievementCounters::GetData(AchievementKeys::ConvertedSquare), 3);
  // Until the victory asks for a save, the changes wait in the live record.
  Step();
  EXPECT_EQ(StoredAchievements(), "");

  // SetDirty just marks the record; the following frame does the writing and takes the mark off
  // again.
  AchievementCounters::SetDirty();
  Step();
  // JSON arrays compare in order, so the entries must stand in the order in which the counters
  // were first touched. MoneyReached was set between them and must be missing.
  EXPECT_EQ(Stored(StoredAchievements()), json::parse(R"({"Achievements": [
      {"AchievementId": "ConvertedSquare", "Value": 3}, {"AchievementId": "CollectedGold", "Value": 25},
      {"AchievementId": "WonGame", "Value": 1}, {"AchievementId": "UnlockedWorld", "Value": 2}],
      "ValidatedAchievements": [], "LastGamePlayedTime": 0})"));
  EXPECT_FALSE(Hub().AchievementSaveState.IsDirty());

  // The per-match counter is never stored; once reset the stored value (none) shows through.
  AchievementCounters::ResetTemporaryData();
  EXPECT_EQ(AchievementCounters::GetData(AchievementKeys::MoneyReached), 0);
  // Puts an entry straight into the live record, past the manager: the next read must look there
  // and not in a copy.
  Hub().AchievementSaveState.State.Achievements.push_back({"MoneyReached", 7});
  EXPECT_EQ(AchievementCounters::GetData(AchievementKeys::MoneyReached), 7);
}

TEST_F(AchievementManagerTest, OldVariantValidatesOnceAndUnlocksTheSkinsOfTheAchievement) {
  StartScene(true);
  // Two wins against an objective of 3 leave the achievement open with a state of 2.
  for (int win = 0; win < 2; ++win) AchievementCounters::IncrementPersistentData(AchievementKeys::WonGame, 1);
  EXPECT_FALSE(winThree->IsValidated());
  EXPECT_EQ(winThree->GetCurrentState(), 2);

  // The third win reaches the objective, and validation happens inside this call, before any frame
  // runs.
  AchievementCounters::IncrementPersistentData(AchievementKeys::WonGame, 1);
  EXPECT_TRUE(winThree->IsValidated());
  EXPECT_EQ(ValidationWarnings(), 1);
  Step();
  // Nobody called SetDirty here: the validation by itself gets both the achievements and the
  // inventory stored with the next frame.
  const json achievements = Stored(StoredAchievements());
  EXPECT_EQ(achievements["ValidatedAchievements"], json::array({"A_WIN_3"}));
  EXPECT_EQ(Stored(StoredInventory()), json::parse(R"({"CharacterSkins": [{"Id": "C_KNIGHT", "Usage": -1}],
                                                       "BallSkins": [{"Id": "B_DICE", "Usage": -1}]})"));

  // Later victories count but validate nothing more.
  AchievementCounters::IncrementPersistentData(AchievementKeys::WonGame, 1);
  // Fires the event without a new win. The count therefore ends at 3 + 1 = 4, and neither the
  // warning nor the skins may appear twice.
  Achievements().TriggerEvent(AchievementKeys::WonGame);
  Step();
  EXPECT_EQ(ValidationWarnings(), 1);
  EXPECT_EQ(Hub().InventorySaveState.State.BallSkins.size(), 1u);
  EXPECT_EQ(Hub().InventorySaveState.State.CharacterSkins.size(), 1u);
  EXPECT_EQ(AchievementCounters::GetData(AchievementKeys::WonGame), 4);
}

TEST_F(AchievementManagerTest, NewVariantCountsAndSavesButValidatesNothing) {
  StartScene(false);
  // 10 is well past the objective of 3, so a missing validation is due to the variant and not to
  // the count.
  AchievementCounters::SetPersistentData(AchievementKeys::WonGame, 10);
  AchievementCounters::SetDirty();
  Step();
  EXPECT_FALSE(winThree->IsValidated());
  EXPECT_EQ(ValidationWarnings(), 0);
  EXPECT_TRUE(Hub().InventorySaveState.State.BallSkins.empty());
  EXPECT_EQ(Stored(StoredAchievements())["Achievements"], json::parse(R"([{"AchievementId": "WonGame", "Value": 10}])"));
  // The achievement still reads its progress.
  EXPECT_TRUE(winThree->IsValid());
}

TEST_F(AchievementManagerTest, SkinsAlreadyInTheInventoryAreNotAddedTwice) {
  StartScene(true);
  // The Usage of 0 differs from the -1 that an unlock writes, so the check below can tell a kept
  // entry from a replaced one.
  Hub().InventorySaveState.State.BallSkins.push_back({"B_DICE", 0});
  AchievementCounters::SetPersistentData(AchievementKeys::WonGame, 3);
  const auto& inventory = Hub().InventorySaveState.State;
  ASSERT_EQ(inventory.BallSkins.size(), 1u);
  EXPECT_EQ(inventory.BallSkins[0].Usage, 0);
  // The ball skin was already there, yet the character skin of the same achievement must still be
  // added: ownership is checked skin by skin.
  ASSERT_EQ(inventory.CharacterSkins.size(), 1u);
  EXPECT_EQ(inventory.CharacterSkins[0].Id, "C_KNIGHT");
  EXPECT_TRUE(Hub().InventorySaveState.IsDirty());
}

TEST_F(AchievementManagerTest, ValidatedAchievementKeepsItsObjectiveAsStateAndItsDescriptionShowsTheObjective) {
  StartScene(true);
  AchievementCounters::SetPersistentData(AchievementKeys::WonGame, 3);
  // Without the counter the real state falls to 0, while the validated achievement goes on
  // reporting its objective, 3.
  Achievements().DeletePersistentData(AchievementKeys::WonGame);
  EXPECT_EQ(winThree->GetRealCurrentState(), 0);
  EXPECT_EQ(winThree->GetCurrentState(), 3);

  struct Case {
    const char* description;
    const char* expected;
  };
  // Every complete {X} becomes the coloured objective; text without one, or with an unclosed
  // brace, comes back unchanged.
  const Case cases[] = {
      {"Win {X} games", "Win <color=#FED000>10</color> games"},
      {"{X} and {X}", "<color=#FED000>10</color> and <color=#FED000>10</color>"},
      {"No objective", "No objective"},
      {"{X", "{X"},
  };
  Achievement achievement;
  achievement.Objective = 10;
  for (const Case& c : cases) {
    achievement.Description = c.description;
    EXPECT_EQ(achievement.GetDescription(), c.expected) << c.description;
  }
}

TEST_F(AchievementManagerTest, SceneWithoutManagerSkipsTheCountersWithAnErrorLine) {
  // Creates the app without starting a scene, so there is no manager for the static calls to
  // reach.
  CreateApp(true);
  AchievementCounters::IncrementPersistentData(AchievementKeys::ConvertedSquare, 1);
  AchievementCounters::SetTemporaryData(AchievementKeys::MoneyReached, 100);
  AchievementCounters::SetDirty();
  // A read without a manager gives 0 and logs its own wording, so it does not add to the count of
  // the skipped write.
  EXPECT_EQ(AchievementCounters::GetData(AchievementKeys::ConvertedSquare), 0);
  EXPECT_EQ(Errors("No AchievementManager in the scene: ConvertedSquare skipped"), 1);
  EXPECT_EQ(Errors("No AchievementManager in the scene: MoneyReached skipped"), 1);
  EXPECT_EQ(Errors("No AchievementManager in the scene: reading ConvertedSquare skipped"), 1);
  EXPECT_FALSE(winThree->IsValid());
  EXPECT_FALSE(winThree->IsValidated());
}

TEST_F(AchievementManagerTest, LocalPreferenceStoreKeepsCountersByKeyNameAndValidationsByIdSuffix) {
  CreateApp(true);
  engine::GameObject* managers = engine::GameObject::Create("AchievementManager");
  auto* storage = managers->AddComponent<AchievementPlayerPrefsStorage>();
  auto* manager = managers->AddComponent<AchievementManager>();
  manager->SaveStorage = storage;
  // Registers the achievement for WonGame by hand; the write of 3 below reaches it through this
  // link.
  manager->StartListening(AchievementKeys::WonGame, winThree);
  Step();

  manager->IncrementPersistentData(AchievementKeys::ConvertedSquare, 4);
  manager->IncrementPersistentData(AchievementKeys::ConvertedSquare, 2);
  manager->SetPersistentData(AchievementKeys::WonGame, 3);
  EXPECT_EQ(PlayerPrefs::GetInt("ConvertedSquare"), 6);
  EXPECT_EQ(PlayerPrefs::GetInt("WonGame"), 3);
  // The validation has a key of its own, the achievement id followed by "_v", apart from the
  // counters under their bare names.
  EXPECT_TRUE(PlayerPrefs::HasKey("A_WIN_3_v"));
  EXPECT_EQ(PlayerPrefs::GetString("A_WIN_3_v", "unset"), "");
  // Without a skin manager the validation stands; only the unlock is missed, and said so.
  EXPECT_EQ(Errors("No SkinManager in the scene: the skins of A_WIN_3 stay locked"), 1);

  // The frame end writes the preferences: a fresh read finds them.
  Step();
  // Drops the preferences held in memory, so the reads below must come from what the frame end
  // wrote.
  PlayerPrefs::Unload();
  EXPECT_EQ(PlayerPrefs::GetInt("ConvertedSquare"), 6);
  EXPECT_TRUE(manager->IsValidated("A_WIN_3"));
  manager->DeletePersistentData(AchievementKeys::ConvertedSquare);
  EXPECT_FALSE(PlayerPrefs::HasKey("ConvertedSquare"));
}

}  // namespace
}  // namespace brelmoss
