/*
 * Tests the hub that holds the nine player records: loading them in a chain, saving the dirty ones
 * once per frame, backing off after failures, and setting up a new account. Tests plant objects in
 * the in-memory backend, create the hub, step frames and then compare the backend's call log and
 * stored text. A record is written only once it has been loaded or the account has been marked
 * new, so each test begins with one of the two before it expects a write. Frames last a tenth of a
 * second unless a test passes its own length.
 */
#include "game/data/NakamaPlayerData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "game/data/SaveRecordJson.h"
#include "tests/game/data/PlayerDataFixture.h"

namespace brelmoss {
namespace {

class NakamaPlayerDataTest : public testing_support::PlayerDataFixture {
 protected:
  // The backend answers through the dispatcher, so a frame is stepped after connecting for the
  // authentication to arrive before a test begins.
  NakamaPlayerDataTest() {
    CreateApp();
    backend.Connect();
    Step();
  }

  // The nine objects in the order of the load chain, and of the save loop.
  static std::vector<platform::StorageObjectSettings> LoadOrder() {
    const auto& s = Storage();
    return {s.PlayerStorage,      s.CurrencyStorage,  s.AbilityStorage, s.ProgressionStorage, s.LootboxStorage,
            s.AchievementStorage, s.InventoryStorage, s.CellStorage,    s.BuildingStorage};
  }
  // Differs from the load order in one place: inventory is saved before achievements but loaded
  // after them.
  static std::vector<platform::StorageObjectSettings> SaveOrder() {
    const auto& s = Storage();
    return {s.PlayerStorage,    s.CurrencyStorage,    s.AbilityStorage, s.ProgressionStorage, s.LootboxStorage,
            s.InventoryStorage, s.AchievementStorage, s.CellStorage,    s.BuildingStorage};
  }
  // Builds the expected call log, so that order and count are checked in a single comparison.
  static std::vector<std::string> Calls(const char* verb, const std::vector<platform::StorageObjectSettings>& order) {
    std::vector<std::string> calls;
    for (const auto& settings : order) calls.push_back(std::string(verb) + " " + Object(settings));
    return calls;
  }
  // Adds up nine booleans, giving 0 to 9.
  static int LoadedCount(NakamaPlayerData& hub) {
    return hub.PlayerSaveData.IsLoaded() + hub.CurrencySaveState.IsLoaded() + hub.AbilitySaveState.IsLoaded() +
           hub.ProgressionSaveState.IsLoaded() + hub.LootboxSaveState.IsLoaded() + hub.AchievementSaveState.IsLoaded() +
           hub.InventorySaveState.IsLoaded() + hub.CellSaveData.IsLoaded() + hub.BuildingSaveData.IsLoaded();
  }
  static void MarkAllDirty(NakamaPlayerData& hub) {
    // In the reverse of the save order, some twice.
    hub.BuildingSaveData.SetDirty();
    hub.CellSaveData.SetDirty();
    hub.AchievementSaveState.SetDirty();
    hub.InventorySaveState.SetDirty();
    hub.LootboxSaveState.SetDirty();
    hub.ProgressionSaveState.SetDirty();
    hub.AbilitySaveState.SetDirty();
    hub.CurrencySaveState.SetDirty();
    hub.PlayerSaveData.SetDirty();
    hub.CurrencySaveState.SetDirty();
    hub.PlayerSaveData.SetDirty();
  }
};

TEST_F(NakamaPlayerDataTest, LoadChainReadsTheNineRecordsOneAfterAnotherAndTakesTheStoredCopies) {
  StoreRecord(Storage().CurrencyStorage, R"({"Currency":55,"HardCurrency":3,"MoneyToLoad":0})");
  StoreRecord(Storage().BuildingStorage,
              R"({"Buildings":[],"BuildingInventory":{"ground":2},"IslandLevel":2,"IslandXP":5})");
  NakamaPlayerData& hub = CreateHub();
  bool done = false;
  hub.LoadAll([&] { done = true; });
  // The first read is sent inside LoadAll itself, before any frame is stepped.
  EXPECT_EQ(backend.calls, Calls("read", {Storage().PlayerStorage}));

  // No read is asked before the record ahead of it has loaded.
  ASSERT_TRUE(StepUntil([&] {
    // With 3 records loaded at most 4 reads may have been sent; a fifth would mean that the chain
    // ran ahead.
    EXPECT_LE(static_cast<int>(backend.calls.size()), LoadedCount(hub) + 1);
    return done;
  }));
  // Seven of the nine objects do not exist in the backend. They count as loaded all the same, so
  // the chain reaches its end.
  EXPECT_EQ(backend.calls, Calls("read", LoadOrder()));
  EXPECT_EQ(LoadedCount(hub), 9);
  EXPECT_EQ(hub.CurrencySaveState.State.Currency, 55);
  EXPECT_EQ(hub.BuildingSaveData.State.IslandLevel, 2);

  // Loading alone writes nothing.
  Step(5);
  EXPECT_EQ(backend.calls.size(), 9u);
}

TEST_F(NakamaPlayerDataTest, AReadIsLookedAtOnceAndThenEveryTenthOfASecondNotEveryFrame) {
  // Frames far shorter than the poll: looking every frame would ask each next read a frame later.
  constexpr float kShortFrame = 0.02f;
  NakamaPlayerData& hub = CreateHub();
  bool done = false;
  float doneAt = 0.0f;
  hub.LoadAll([&] {
    done = true;
    doneAt = engine::Time::time();
  });
  // LoadAll has just sent the first read, so the list starts with the present time.
  std::vector<float> askedAt{engine::Time::time()};
  for (int frame = 0; frame < 300 && !done; ++frame) {
    // At most one read can follow in a frame, because each waits for the one before it.
    const std::size_t before = backend.calls.size();
    Step(1, kShortFrame);
    if (backend.calls.size() > before) askedAt.push_back(engine::Time::time());
  }
  ASSERT_TRUE(done);
  ASSERT_EQ(askedAt.size(), 9u);
  // The end of the chain closes the interval of the ninth record: ten times give nine gaps.
  askedAt.push_back(doneAt);
  for (std::size_t i = 1; i < askedAt.size(); ++i) {
    // The poll falls on the first frame at or past 0.1 s, so with frames of 0.02 s the gap lies
    // between 0.1 and 0.12 s. Looking in every frame would give far shorter gaps. The extra 1e-4
    // absorbs float rounding.
    const float gap = askedAt[i] - askedAt[i - 1];
    EXPECT_GE(gap, 0.1f - 1e-4f) << "record " << i;
    EXPECT_LE(gap, 0.1f + kShortFrame + 1e-4f) << "record " << i;
  }

  // The connection test looks at its re-read the same way.
  bool tested = false;
  const float start = engine::Time::time();
  float testedAt = 0.0f;
  hub.CheckConnection([&] {
    tested = true;
    testedAt = engine::Time::time();
  });
  for (int frame = 0; frame < 100 && !tested; ++frame) Step(1, kShortFrame);
  ASSERT_TRUE(tested);
  EXPECT_GE(testedAt - start, 0.1f - 1e-4f);
  EXPECT_LE(testedAt - start, 0.1f + kShortFrame + 1e-4f);
}

TEST_F(NakamaPlayerDataTest, FailedReadIsTriedAgainEverySecondAndTheRecordIsNotWrittenBeforeItIsRead) {
  const auto& ability = Storage().AbilityStorage;
  const std::string stored = R"({"Abilities":[{"Id":"T_SPEED","Level":2,"FragmentCount":0}],"TowerAbility":"T_SPEED",)"
                             R"("FirstAbility":"P_BIG","SecondAbility":"P_CONVERT"})";
  StoreRecord(ability, stored);
  // The object exists but its read fails, which must not be mistaken for a missing record.
  backend.failReads.insert(Object(ability));
  NakamaPlayerData& hub = CreateHub();
  bool done = false;
  hub.LoadAll([&] { done = true; });
  ASSERT_TRUE(StepUntil([&] { return Reads(ability) == 1; }));

  // A change made while the stored copy is unknown must not reach the backend.
  hub.AbilitySaveState.State.TowerAbility = "T_CLASSIC";
  hub.AbilitySaveState.SetDirty();
  // 35 frames are 3.5 s. The first read and one retry per second, each noticed a little late by
  // the poll, give 3 or 4 reads in all.
  Step(35);
  EXPECT_FALSE(done);
  EXPECT_GE(Reads(ability), 3);
  EXPECT_LE(Reads(ability), 4);
  EXPECT_EQ(Writes(ability), 0);
  // Progression comes right after ability in the chain, so it must not be asked for yet.
  EXPECT_EQ(Reads(Storage().ProgressionStorage), 0);
  EXPECT_TRUE(logs.ContainsWarning("Reading " + Object(ability) + " failed; trying again in 1 s"));

  backend.failReads.clear();
  ASSERT_TRUE(StepUntil([&] { return done; }));
  // The stored copy wins over the change made before it was known.
  EXPECT_EQ(hub.AbilitySaveState.State.TowerAbility, "T_SPEED");
  Step(3);
  // The early SetDirty must not cause a write after the load either, so the stored text is still
  // the original.
  EXPECT_EQ(StoredRecord(ability), stored);
}

TEST_F(NakamaPlayerDataTest, StoredRecordThatDoesNotReadIsLoggedPlayedWithDefaultsAndNeverWritten) {
  const auto& currency = Storage().CurrencyStorage;
  // Valid JSON, but with text where the record holds a number.
  StoreRecord(currency, R"({"Currency":"lots"})");
  NakamaPlayerData& hub = CreateHub();
  bool done = false;
  hub.LoadAll([&] { done = true; });
  // The unreadable record does not stop the chain.
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_TRUE(logs.ContainsError("The stored " + Object(currency) + " does not read"));
  EXPECT_EQ(hub.CurrencySaveState.State.Currency, CurrencySaveData{}.Currency);

  hub.CurrencySaveState.State.Currency = 10;
  hub.CurrencySaveState.SetDirty();
  // The player record is the control: its one write shows that the save loop ran in these frames
  // and passed over the currency record on purpose.
  hub.PlayerSaveData.SetDirty();
  Step(3);
  EXPECT_EQ(Writes(currency), 0);
  // The stored text is kept as it was, instead of being replaced by defaults.
  EXPECT_EQ(StoredRecord(currency), R"({"Currency":"lots"})");
  EXPECT_EQ(Writes(Storage().PlayerStorage), 1);
}

TEST_F(NakamaPlayerDataTest, SaveLoopWritesEachDirtyRecordOncePerFrameInItsOrder) {
  NakamaPlayerData& hub = CreateHub();
  // Allows the records to be written without a load. The exact call log below also shows that the
  // mark alone writes nothing.
  hub.MarkNewAccount();
  Step();
  // Marked in reverse and partly twice, yet the log must hold each record once and in save order,
  // so the order of marking has no effect.
  MarkAllDirty(hub);
  Step();
  EXPECT_EQ(backend.calls, Calls("write", SaveOrder()));

  // Changed in every frame, a record is written in every frame, once.
  for (int frame = 0; frame < 3; ++frame) {
    hub.CurrencySaveState.SetDirty();
    hub.CurrencySaveState.SetDirty();
    Step();
  }
  // One write from the frame in which all records were dirty, and one from each of the three
  // frames since.
  EXPECT_EQ(Writes(Storage().CurrencyStorage), 4);
  EXPECT_EQ(Writes(Storage().PlayerStorage), 1);
}

// Marks the currency record dirty from its LateUpdate.
class LateChanger : public engine::MonoBehaviour {
 protected:
  // Runs at the end of each frame's updates, which makes it the latest moment a component here
  // changes a record.
  void LateUpdate() override { NakamaPlayerData::Instance()->CurrencySaveState.SetDirty(); }
};

TEST_F(NakamaPlayerDataTest, SaveLoopRunsAfterEveryLateUpdateOfTheFrame) {
  NakamaPlayerData& hub = CreateHub();
  hub.MarkNewAccount();
  engine::GameObject::Create("Changer")->AddComponent<LateChanger>();
  // A single frame is the point: a save loop running before LateUpdate would see the change only
  // in the next frame and the count would be 0.
  Step();
  EXPECT_EQ(Writes(Storage().CurrencyStorage), 1);
}

TEST_F(NakamaPlayerDataTest, FailedWriteBacksOffDoublingTo30SecondsAndAfterASuccessWritesAtOnce) {
  const auto& currency = Storage().CurrencyStorage;
  {
    NakamaPlayerData& hub = CreateHub();
    hub.MarkNewAccount();
    // Writes to this record fail from the start, while other records are unaffected.
    backend.failWrites.insert(Object(currency));
    hub.CurrencySaveState.State.Currency = 9;
    hub.CurrencySaveState.SetDirty();
    // Writes at about 0, then 1, 3, 7, 15, 31, 61 and 91 s, however often the record changes.
    std::vector<int> writesBySecond;
    // Ten frames make a second, and the record is marked dirty in each of them, so only the
    // back-off can hold the writes down.
    for (int second = 0; second < 100; ++second) {
      for (int frame = 0; frame < 10; ++frame) {
        hub.CurrencySaveState.SetDirty();
        Step();
      }
      writesBySecond.push_back(Writes(currency));
    }
    // Each pair is an index into writesBySecond and the total by the end of that second. The waits
    // are 1, 2, 4, 8, 16, 30 and 30 s, so the write due at 7 s is missing at index 6 (3 writes)
    // and present at index 7 (4 writes).
    for (auto [second, writes] : {std::pair{0, 1}, {1, 2}, {2, 2}, {3, 3}, {6, 3}, {7, 4}, {15, 5}, {31, 6},
                                  {60, 6}, {61, 7}, {90, 7}, {91, 8}, {99, 8}}) {
      EXPECT_EQ(writesBySecond[second], writes) << "after " << second + 1 << " s";
    }
    int warnings = 0;
    for (const auto& line : logs.Lines())
      warnings += line.text.starts_with("Saving " + Object(currency) + " failed; it is written again in ");
    // One warning for each of the eight failed writes, not one for each frame spent waiting.
    EXPECT_EQ(warnings, 8);
    EXPECT_TRUE(logs.ContainsWarning("Saving " + Object(currency) + " failed; it is written again in 30 s"));

    // The write that goes through carries the newest values; after it, a change is written at once.
    hub.CurrencySaveState.State.Currency = 10;
    backend.failWrites.clear();
    // The wait in force is 30 s; 400 frames are 40 s, enough to reach the next attempt.
    ASSERT_TRUE(StepUntil([&] { return Writes(currency) == 9; }, 400));
    // The success arrives a frame after the write, and only then is the back-off over.
    Step();
    EXPECT_EQ(StoredRecord(currency), R"({"Currency":10,"HardCurrency":0,"MoneyToLoad":0})");
    hub.CurrencySaveState.State.Currency = 11;
    hub.CurrencySaveState.SetDirty();
    Step();
    // The tenth write comes in the very next frame, which shows that the wait was cleared and not
    // merely shortened.
    EXPECT_EQ(Writes(currency), 10);
  }
  // A copy stored meanwhile by another device refuses the write; the record takes it and stops.
  const auto& player = Storage().PlayerStorage;
  // Planted behind the hub's back, so the version the hub writes with no longer matches and the
  // backend answers with a conflict and the stored copy.
  StoreRecord(player, R"({"BallSkinId":"B_OTHER"})");
  NakamaPlayerData::Instance()->PlayerSaveData.SetDirty();
  Step(3);
  // Still one after three frames: having taken the stored copy, the record is no longer dirty and
  // does not try again.
  EXPECT_EQ(Writes(player), 1);
  EXPECT_EQ(NakamaPlayerData::Instance()->PlayerSaveData.State.BallSkinId, "B_OTHER");
  EXPECT_FALSE(NakamaPlayerData::Instance()->PlayerSaveData.IsDirty());
}

TEST_F(NakamaPlayerDataTest, LoadConfigReplacesTheConfigOnlyWithAReadableServerObject) {
  struct Case {
    const char* name;
    const char* stored;  // nullptr: no object
    bool readFails;
    bool completes;
    int starMax;  // the config held 77 before
  };
  const Case cases[] = {
      {"readable object", R"({"OfflineStarRewardMax":60,"LootboxLevelLock":[0,1]})", false, true, 60},
      {"missing object", nullptr, false, false, 77},
      {"failed read", R"({"OfflineStarRewardMax":60})", true, false, 77},
      {"not JSON", R"({"OfflineStarRewardMax":)", false, false, 77},
      {"wrong type", R"({"OfflineStarRewardMax":"many"})", false, false, 77},
  };
  NakamaPlayerData& hub = CreateHub();
  const std::string config = std::string(NakamaPlayerData::ConfigCollection) + "/" + NakamaPlayerData::ConfigKey;
  for (const Case& c : cases) {
    backend.objects.erase(config);
    if (c.stored) backend.Store(NakamaPlayerData::ConfigCollection, NakamaPlayerData::ConfigKey, c.stored);
    backend.failReads.clear();
    if (c.readFails) backend.failReads.insert(config);
    hub.Config = ConfigData{};
    // Neither the default 40 nor the stored 60, so the check tells a replaced config from a kept
    // one and from one reset to defaults.
    hub.Config.OfflineStarRewardMax = 77;
    logs.Clear();
    int completed = 0;
    int failed = 0;
    // Exactly one of the two callbacks has to run, and only once; counters would also reveal a
    // second call.
    hub.LoadConfig([&] { ++completed; }, [&] { ++failed; });
    Step(2);
    EXPECT_EQ(completed, c.completes ? 1 : 0) << c.name;
    EXPECT_EQ(failed, c.completes ? 0 : 1) << c.name;
    EXPECT_EQ(hub.Config.OfflineStarRewardMax, c.starMax) << c.name;
    // A missing object and a failed read are both logged with an empty payload, while text that
    // does not parse is logged as it was received.
    const std::string payload = c.stored && !c.readFails ? c.stored : "";
    EXPECT_TRUE(logs.ContainsLog("Load Global " + payload)) << c.name;
  }
  EXPECT_TRUE(hub.Config.AbilityStarCost.empty());

  // Either callback may be absent.
  hub.LoadConfig({}, {});
  Step(2);
}

TEST_F(NakamaPlayerDataTest, ConnectionTestTakesTheStoredPlayerRecordUnlessItChangedSinceTheReadWasSent) {
  const auto& player = Storage().PlayerStorage;
  StoreRecord(player, R"({"BallSkinId":"B_STORED"})");
  NakamaPlayerData& hub = CreateHub();
  bool loaded = false;
  hub.LoadAll([&] { loaded = true; });
  ASSERT_TRUE(StepUntil([&] { return loaded; }));

  struct Case {
    const char* name;
    bool changeAfterAsking;
    const char* skinAfter;
  };
  const Case cases[] = {
      {"unchanged record takes the stored copy", false, "B_STORED"},
      {"change made after the read was sent stays", true, "B_LIVE"},
  };
  for (const Case& c : cases) {
    StoreRecord(player, R"({"BallSkinId":"B_STORED"})");
    // Set without SetDirty, so to the hub the record is unchanged and the re-read may overwrite
    // it.
    hub.PlayerSaveData.State.BallSkinId = "B_OLD";
    bool done = false;
    hub.CheckConnection([&] { done = true; });
    if (c.changeAfterAsking) {
      hub.PlayerSaveData.State.BallSkinId = "B_LIVE";
      // SetDirty is what marks the change as newer than the read already sent; the stored copy is
      // then left aside.
      hub.PlayerSaveData.SetDirty();
    }
    ASSERT_TRUE(StepUntil([&] { return done; })) << c.name;
    Step(3);
    EXPECT_EQ(hub.PlayerSaveData.State.BallSkinId, c.skinAfter) << c.name;
  }
  // Keeping the live value is not enough: it must also reach the backend.
  EXPECT_NE(StoredRecord(player).find("B_LIVE"), std::string::npos);

  // A missing or failed read counts as loaded: the test never holds the player up, and the live
  // record stays as it is and is still saved.
  struct Absent {
    const char* name;
    bool readFails;
    const char* skin;
  };
  // Two different skins, so the second row cannot pass on a value left by the first.
  const Absent absent[] = {{"missing object", false, "B_KEPT"}, {"failed read", true, "B_KEPT_TOO"}};
  for (const Absent& c : absent) {
    if (c.readFails) {
      backend.failReads.insert(Object(player));
    } else {
      backend.objects.erase(Object(player));
    }
    logs.Clear();
    hub.PlayerSaveData.State.BallSkinId = c.skin;
    const int readsBefore = Reads(player);
    bool done = false;
    hub.CheckConnection([&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; })) << c.name;
    // 15 frames are 1.5 s, longer than the 1 s after which the load chain would retry, so one read
    // in total shows that this test does not retry.
    Step(15);
    EXPECT_EQ(Reads(player), readsBefore + 1) << c.name;
    EXPECT_EQ(hub.PlayerSaveData.State.BallSkinId, c.skin) << c.name;
    EXPECT_EQ(logs.ContainsWarning("Reading " + Object(player) + " failed; going on with the live record"),
              c.readFails)
        << c.name;
    // Cleared before the save is checked and before the next row.
    backend.failReads.clear();
    hub.PlayerSaveData.SetDirty();
    Step(3);
    // Searched with its quotes, since plain B_KEPT would also be found inside B_KEPT_TOO.
    EXPECT_NE(StoredRecord(player).find(std::string("\"") + c.skin + "\""), std::string::npos) << c.name;
  }
}

TEST_F(NakamaPlayerDataTest, NewAccountGetsItsDefaultsAndTheNextSaveLoopStoresAllNineRecords) {
  struct Case {
    bool oldVersion;
    bool speedAsFirstTower;
    const char* tower;
  };
  const Case cases[] = {{false, false, "T_CLASSIC"}, {true, false, "T_OLD"}, {false, true, "T_SPEED"}};
  for (const Case& c : cases) {
    // The backend outlives the engine reset, so its objects, logs and account are cleared by hand
    // below. The hub must be created after CreateApp, whose flags decide the default tower.
    engine::Engine::Reset();
    CreateApp(c.oldVersion, c.speedAsFirstTower);
    backend.objects.clear();
    backend.calls.clear();
    backend.displayNameUpdates.clear();
    backend.account = {"user-1", ""};
    NakamaPlayerData* hub = &CreateHub();
    // Must come before Initialize here: the records were never loaded, so without the mark they
    // could not be written.
    hub->MarkNewAccount();
    hub->Initialize();
    ASSERT_TRUE(StepUntil([&] { return backend.calls.size() == 9; })) << c.tower;
    // Further frames would reveal a tenth write, which the exact comparison below does not allow.
    Step(3);
    EXPECT_EQ(backend.calls, Calls("write", SaveOrder())) << c.tower;
    // The stored text varies only in the tower: T_OLD for the old version, T_SPEED for the speed
    // flag, T_CLASSIC otherwise.
    EXPECT_EQ(StoredRecord(Storage().AbilityStorage),
              std::string(R"({"Abilities":[{"Id":")") + c.tower +
                  R"(","Level":1,"FragmentCount":0},{"Id":"P_CLASSIC","Level":1,"FragmentCount":0}],)"
                  R"("TowerAbility":")" +
                  c.tower + R"(","FirstAbility":"P_CLASSIC","SecondAbility":"P_CONVERT"})");
    EXPECT_EQ(StoredRecord(Storage().ProgressionStorage),
              R"({"CurrentWorld":"W1","CurrentLevel":"W1_L1","Progression":[{"LevelId":"W1_L1","ClearTimes":0,)"
              R"("TryTimes":0,"ChestEarned":false}],"UnlockedWorlds":["W1"]})");
    EXPECT_EQ(hub->PlayerSaveData.State.BallSkinId, "B_DEFAULT_YELLOW");
    EXPECT_EQ(hub->PlayerSaveData.State.CharacterSkinId, "C_DEFAULT");
    // The server clock of the backend, not the engine's time.
    EXPECT_EQ(hub->PlayerSaveData.State.LastEventTime, 1700000000);
    EXPECT_EQ(hub->UserId, "user-1");
    // The account has an empty display name, so the configured nickname is used and also sent to
    // the backend.
    EXPECT_EQ(hub->Nickname, "Rookie");
    EXPECT_EQ(backend.displayNameUpdates, std::vector<std::string>{"Rookie"});
    EXPECT_TRUE(logs.ContainsLog("Initializing"));
  }
}

TEST_F(NakamaPlayerDataTest, FailedAccountReadEndsInitializeAfterTheLoadout) {
  backend.accountReadFails = true;
  NakamaPlayerData& hub = CreateHub();
  hub.MarkNewAccount();
  hub.Initialize();
  Step(5);
  // The loadout is given before the account is read, so the ability record alone is written.
  // World, skins and nickname wait for the account and stay as they were.
  EXPECT_EQ(backend.calls, Calls("write", {Storage().AbilityStorage}));
  EXPECT_EQ(hub.AbilitySaveState.State.TowerAbility, "T_CLASSIC");
  EXPECT_TRUE(hub.UserId.empty());
  EXPECT_EQ(hub.Nickname, "Player") << "the hub's own default: the tuning asset's is only given with the account";
  EXPECT_TRUE(hub.ProgressionSaveState.State.CurrentLevel.empty());
  EXPECT_TRUE(hub.PlayerSaveData.State.BallSkinId.empty());
  EXPECT_TRUE(backend.displayNameUpdates.empty());
  EXPECT_TRUE(logs.ContainsError("Initializing: the account could not be read"));
}

TEST_F(NakamaPlayerDataTest, ReturningPlayerWithEveryDefaultKeepsTheStoredRecordsUnwritten) {
  // Each stored value differs from what a new account would get, so any default applied by mistake
  // would show as a write.
  StoreRecord(Storage().AbilityStorage,
              R"({"Abilities":[],"TowerAbility":"T_SPEED","FirstAbility":"P_BIG","SecondAbility":"P_CONVERT"})");
  StoreRecord(Storage().ProgressionStorage,
              R"({"CurrentWorld":"W2","CurrentLevel":"W2_L1","Progression":[],"UnlockedWorlds":["W1","W2"]})");
  StoreRecord(Storage().PlayerStorage, R"({"LastEventTime":12,"BallSkinId":"B_RED","CharacterSkinId":"C_KNIGHT"})");
  backend.account = {"user-7", "Kim"};
  NakamaPlayerData& hub = CreateHub();
  bool loaded = false;
  hub.LoadAll([&] {
    loaded = true;
    // Runs when the chain has finished, so Initialize sees the stored values and not empty records
    // that it would fill with defaults.
    NakamaPlayerData::Instance()->Initialize();
  });
  ASSERT_TRUE(StepUntil([&] { return loaded; }));
  Step(5);
  // Nine reads and no write: Initialize found nothing to fill in and marked no record dirty.
  EXPECT_EQ(backend.calls, Calls("read", LoadOrder()));
  EXPECT_EQ(hub.UserId, "user-7");
  EXPECT_EQ(hub.Nickname, "Kim");
  // The stored time survives; a new account would have been given the server time.
  EXPECT_EQ(hub.PlayerSaveData.State.LastEventTime, 12);
  EXPECT_TRUE(backend.displayNameUpdates.empty());
}

TEST_F(NakamaPlayerDataTest, SetNicknameChangesTheNameAtOnceAndLogsARefusal) {
  NakamaPlayerData& hub = CreateHub();
  backend.displayNameUpdateFails = true;
  hub.SetNickname("Kim");
  // Checked before any frame is stepped, so the change cannot depend on the backend's answer.
  EXPECT_EQ(hub.Nickname, "Kim");
  Step(2);
  EXPECT_EQ(backend.displayNameUpdates, std::vector<std::string>{"Kim"});
  EXPECT_TRUE(logs.ContainsWarning("SetNickname: the backend did not take the display name Kim"));
}

}  // namespace
}  // namespace brelmoss
