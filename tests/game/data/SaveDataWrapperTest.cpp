/*
 * Takes a save record through loading, marking dirty, writing and being replaced by a stored copy,
 * all by way of its wrapper and a storage handler. Most tests use a backend that queues storage
 * calls, so a test can look at the wrapper between a request and its answer and then complete that
 * request by index. Reads and writes are queued apart, and an index counts from the creation of
 * that backend. The last fixture takes the same path over a local backend on disk, where the tests
 * run dispatcher frames to let requests complete.
 */
#include "game/data/SaveDataWrapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Dispatcher.h"
#include "game/data/BuildingSaveData.h"
#include "game/data/CellsSaveData.h"
#include "game/data/CurrencySaveData.h"
#include "game/data/PlayerSaveData.h"
#include "platform/backend/LocalBackend.h"
#include "tests/support/CapturedLogs.h"
#include "tests/support/TempDir.h"

namespace brelmoss {
namespace {

using platform::ReadStatus;
using platform::WriteStatus;

// A backend whose storage calls wait until the test completes them, as a server does at a later frame.
class ScriptedBackend : public platform::Backend {
 public:
  // Keeps the request beside its completion, so a test can check the exact JSON handed over before
  // or after answering it.
  struct PendingWrite {
    platform::ObjectWrite write;
    platform::WriteCompletion done;
  };
  // Answered entries stay in both lists. Indexes therefore never shift, and size() counts the
  // requests made so far, which the tests for a single write depend on.
  std::vector<platform::ReadCompletion> reads;
  std::vector<PendingWrite> writes;

  ScriptedBackend() : Backend(platform::BackendClock::System()) {}

  // at() throws when the wrapper made no such request, so a read that was never issued fails the
  // test. The value is passed on with every status, which lets a case put text beside Missing or
  // Failed.
  void CompleteRead(std::size_t index, ReadStatus status, const std::string& value = "") {
    platform::ReadResult result;
    result.status = status;
    result.object = {value, "v-read"};
    reads.at(index)(result);
  }
  void CompleteWrite(std::size_t index, WriteStatus status, const std::string& storedValue = "") {
    platform::WriteResult result;
    result.status = status;
    result.version = "v-written";
    // The stored copy goes out with every status, but tests give it a text only for Conflict, the
    // answer from which the record takes it over.
    result.stored = {ReadStatus::Found, {storedValue, "v-stored"}};
    writes.at(index).done(result);
  }

  // The account and session calls drop their completion, so code that waited for one of them on
  // this backend would wait forever.
  void ReadAccount(platform::AccountCompletion) override {}
  void UpdateDisplayName(const std::string&, platform::DoneCompletion) override {}
  void ReadObject(const platform::ObjectId&, platform::ReadCompletion done) override {
    reads.push_back(std::move(done));
  }
  void WriteObject(const platform::ObjectWrite& write, platform::WriteCompletion done) override {
    writes.push_back({write, std::move(done)});
  }

 protected:
  void Authenticate(const std::string&, AuthCompletion) override {}
  void DropSession() override {}
};

CurrencySaveData Gems(int hardCurrency) {
  CurrencySaveData currency;
  currency.HardCurrency = hardCurrency;
  return currency;
}

class SaveDataWrapperTest : public ::testing::Test {
 protected:
  // The handler logs the conflicts it resolves.
  testing_support::CapturedLogs logs;
  // The handler is built from the backend, so the backend has to be declared first; it is then
  // also destroyed last of the two.
  ScriptedBackend backend;
  platform::StorageHandler storage{backend, {"player", "currency"}};
};

// The record starts with 7 and the readable copy holds 30, so the gems tell which side won. A copy
// that does not parse still ends the load: IsLoaded and IsUnreadable are both true and the 7
// stays. Only the failed read leaves the record not loaded.
TEST_F(SaveDataWrapperTest, ReadOutcomeDecidesWhatTheRecordTakesAndWhetherItIsLoaded) {
  struct Case {
    const char* name;
    ReadStatus status;
    const char* stored;
    bool loaded;
    bool readFailed;
    bool unreadable;
    int gems;  // the record starts with 7
  };
  const Case cases[] = {
      {"stored copy", ReadStatus::Found, R"({"HardCurrency":30})", true, false, false, 30},
      {"missing object keeps current values", ReadStatus::Missing, "", true, false, false, 7},
      {"empty stored text counts as missing", ReadStatus::Found, "", true, false, false, 7},
      {"failed read leaves it not loaded", ReadStatus::Failed, "", false, true, false, 7},
      {"stored copy that does not parse", ReadStatus::Found, R"({"HardCurrency":"lots"})", true, false, true, 7},
  };
  for (const Case& c : cases) {
    // A fresh backend and handler for each case make index 0 that case's own read and keep flags
    // of the case before out of it.
    ScriptedBackend server;
    platform::StorageHandler handler(server, {"player", "currency"});
    SaveDataWrapper<CurrencySaveData> wrapper(handler, Gems(7));
    wrapper.Load();
    // The answer is still queued here, so Load alone must not make the record count as loaded.
    EXPECT_FALSE(wrapper.IsLoaded()) << c.name;
    server.CompleteRead(0, c.status, c.stored);
    EXPECT_EQ(wrapper.IsLoaded(), c.loaded) << c.name;
    EXPECT_EQ(wrapper.ReadFailed(), c.readFailed) << c.name;
    EXPECT_EQ(wrapper.IsUnreadable(), c.unreadable) << c.name;
    EXPECT_EQ(wrapper.State.HardCurrency, c.gems) << c.name;
  }
}

// Synced means that the wrapper knows what the backend holds. Learning that nothing is stored is
// such knowledge, a failed read is not.
TEST_F(SaveDataWrapperTest, OnlyAReadThatFoundTheObjectOrItsAbsenceSyncsTheRecord) {
  struct Case {
    const char* name;
    ReadStatus status;
    bool synced;
  };
  const Case cases[] = {
      {"found", ReadStatus::Found, true},
      {"missing", ReadStatus::Missing, true},
      {"failed", ReadStatus::Failed, false},
  };
  for (const Case& c : cases) {
    ScriptedBackend server;
    platform::StorageHandler handler(server, {"player", "currency"});
    SaveDataWrapper<CurrencySaveData> wrapper(handler);
    EXPECT_FALSE(wrapper.IsSynced()) << c.name;
    wrapper.Load();
    // All three statuses come with the same text, so the status alone decides the outcome.
    server.CompleteRead(0, c.status, "{}");
    EXPECT_EQ(wrapper.IsSynced(), c.synced) << c.name;
  }

  SaveDataWrapper<CurrencySaveData> newAccount(storage);
  // Reaches the synced state without asking the backend, as the empty list of reads shows.
  newAccount.SetNothingStored();
  EXPECT_TRUE(newAccount.IsSynced());
  EXPECT_TRUE(backend.reads.empty());
}

// The read is requested first, the local change follows and the answer comes last. The choice
// between the two copies thus has to be made when the answer arrives, not when the read is
// requested.
TEST_F(SaveDataWrapperTest, LoadKeepingChangesTakesTheStoredCopyOnlyWhenNothingLocalIsNewer) {
  struct Case {
    const char* name;
    bool dirty;
    bool writing;
    int gems;  // the record holds 7, the stored copy 30
  };
  const Case cases[] = {
      {"clean record takes the copy", false, false, 30},
      {"dirty record keeps its change", true, false, 7},
      {"record being written keeps its change", false, true, 7},
  };
  for (const Case& c : cases) {
    ScriptedBackend server;
    platform::StorageHandler handler(server, {"player", "currency"});
    SaveDataWrapper<CurrencySaveData> wrapper(handler, Gems(7));
    wrapper.LoadKeepingChanges();
    // The write is never completed, so it is still in flight when the read is answered. Save
    // leaves the record not dirty, which makes this a case of its own beside the dirty one.
    if (c.writing) wrapper.Save();
    if (c.dirty) wrapper.SetDirty();
    EXPECT_EQ(wrapper.IsWriting(), c.writing) << c.name;
    server.CompleteRead(0, ReadStatus::Found, R"({"HardCurrency":30})");
    EXPECT_TRUE(wrapper.IsLoaded()) << c.name;
    EXPECT_EQ(wrapper.State.HardCurrency, c.gems) << c.name;
  }

  // A plain Load takes the copy over a local change.
  SaveDataWrapper<CurrencySaveData> wrapper(storage, Gems(7));
  wrapper.Load();
  wrapper.SetDirty();
  // Index 0 is right although reads came before: the loop above used its own backends, not the
  // fixture's.
  backend.CompleteRead(0, ReadStatus::Found, R"({"HardCurrency":30})");
  EXPECT_EQ(wrapper.State.HardCurrency, 30);
}

TEST_F(SaveDataWrapperTest, WriteStaysInFlightUntilItsOutcomeComesBack) {
  SaveDataWrapper<CurrencySaveData> wrapper(storage);
  EXPECT_FALSE(wrapper.IsWriting());
  wrapper.Save();
  EXPECT_TRUE(wrapper.IsWriting());
  // A failure ends the flight just as a success does; otherwise a single lost write would leave
  // the record writing for good.
  backend.CompleteWrite(0, WriteStatus::Failed);
  EXPECT_FALSE(wrapper.IsWriting());
}

// Changes are made straight on State, with no call to SetDirty, so the record itself has to reach
// its wrapper. The records start empty, so the move, removal, upgrade and use find nothing to act
// on, and they mark the record dirty all the same.
TEST_F(SaveDataWrapperTest, IslandOperationsMarkTheirRecordDirtyThroughTheWrapper) {
  struct Case {
    const char* name;
    std::function<void(BuildingSaveData&)> change;
  };
  const Case cases[] = {
      {"AddBuilding", [](BuildingSaveData& b) { b.AddBuilding(1, 2, "TowerClassic"); }},
      {"MoveBuilding without a match", [](BuildingSaveData& b) { b.MoveBuilding(5, 5, 6, 6, "TowerClassic"); }},
      {"RemoveBuilding without a match", [](BuildingSaveData& b) { b.RemoveBuilding("TowerClassic"); }},
      {"UpgradeBuilding without a match", [](BuildingSaveData& b) { b.UpgradeBuilding("TowerClassic"); }},
      {"AddToInventory", [](BuildingSaveData& b) { b.AddToInventory("ground", 2); }},
      {"UseFromInventory without the key", [](BuildingSaveData& b) { b.UseFromInventory("ground"); }},
  };
  for (const Case& c : cases) {
    // A new wrapper per case, since a dirty flag left by one operation would hide that the next
    // one sets none.
    platform::StorageHandler handler(backend, {"player", "building"});
    SaveDataWrapper<BuildingSaveData> wrapper(handler);
    c.change(wrapper.State);
    EXPECT_TRUE(wrapper.IsDirty()) << c.name;
  }

  platform::StorageHandler cellStorage(backend, {"player", "cells"});
  SaveDataWrapper<CellsSaveData> cells(cellStorage);
  cells.State.AddCell({3, 4, 1});
  EXPECT_TRUE(cells.IsDirty());

  // A copy of the live record is not held by the wrapper, and a record of its own marks nothing.
  platform::StorageHandler handler(backend, {"player", "building"});
  SaveDataWrapper<BuildingSaveData> wrapper(handler);
  BuildingSaveData copy = wrapper.State;
  copy.AddBuilding(1, 2, "TowerClassic");
  BuildingSaveData loose;
  loose.AddBuilding(1, 2, "TowerClassic");
  EXPECT_FALSE(wrapper.IsDirty());
}

TEST_F(SaveDataWrapperTest, FailedReadCanBeRetried) {
  SaveDataWrapper<CurrencySaveData> wrapper(storage);
  wrapper.Load();
  backend.CompleteRead(0, ReadStatus::Failed);
  wrapper.Load();
  // The second Load clears the failure at once, before its own answer is in. That answer is index
  // 1, as the failed read keeps index 0.
  EXPECT_FALSE(wrapper.ReadFailed());
  backend.CompleteRead(1, ReadStatus::Found, R"({"Currency":12})");
  EXPECT_TRUE(wrapper.IsLoaded());
  EXPECT_EQ(wrapper.State.Currency, 12);
}

TEST_F(SaveDataWrapperTest, SaveHandsTheJsonOverOnceAndClearsDirtyWithoutWaiting) {
  platform::StorageHandler playerStorage(backend, {"player", "player"});
  SaveDataWrapper<PlayerSaveData> wrapper(playerStorage);
  // The trial skin is set here but does not appear in the JSON expected below: it is not part of
  // what is stored.
  wrapper.State.BallSkinIdTrial = "B_TRIAL";
  wrapper.State.Buy("com.tarvelk.brelmoss.iap.gems1");
  // Marking twice must still lead to one write, which the count of writes checks.
  wrapper.SetDirty();
  wrapper.SetDirty();
  EXPECT_TRUE(wrapper.IsDirty());

  EXPECT_TRUE(wrapper.Save());
  // Dirty is cleared when the JSON is handed over, not when the backend confirms it. A change made
  // while the write is in flight can therefore mark the record again without being wiped by the
  // confirmation.
  EXPECT_FALSE(wrapper.IsDirty());
  ASSERT_EQ(backend.writes.size(), 1u);
  EXPECT_EQ(
      backend.writes[0].write.value,
      R"({"LastEventTime":0,"BallSkinId":"","CharacterSkinId":"","TowerSkinId":"","NicknameChoosen":false,)"
      R"("VibrationActive":true,"FirstEventTime":0,"PurchasedCurrencyBundles":["com.tarvelk.brelmoss.iap.gems1"]})");
  backend.CompleteWrite(0, WriteStatus::Written);
  EXPECT_FALSE(wrapper.IsDirty());
  EXPECT_EQ(backend.writes.size(), 1u);
}

TEST_F(SaveDataWrapperTest, RecordWhoseStoredCopyDidNotParseIsNeverWritten) {
  SaveDataWrapper<CurrencySaveData> wrapper(storage);
  wrapper.Load();
  // The text breaks off after the key, so it is not JSON at all. From here on the wrapper refuses
  // to write, which keeps the unreadable copy in the backend from being overwritten with local
  // values.
  backend.CompleteRead(0, ReadStatus::Found, R"({"Currency":)");
  EXPECT_EQ(wrapper.LoadError(), "invalid JSON");

  // A later readable copy does not make the record writable again in this run.
  wrapper.Load();
  backend.CompleteRead(1, ReadStatus::Found, R"({"Currency":3})");
  wrapper.State.Currency += 1;
  wrapper.SetDirty();
  // A refused Save returns false and still clears dirty, so the record does not go on asking to be
  // saved.
  EXPECT_FALSE(wrapper.Save());
  EXPECT_FALSE(wrapper.IsDirty());
  EXPECT_TRUE(backend.writes.empty());
}

// The local 50 gems lose to the 20 in the backend. The copy comes with the refusal itself, so no
// read is needed, and the record ends up clean because it now equals what is stored.
TEST_F(SaveDataWrapperTest, ConflictHandsTheStoredCopyToTheRecord) {
  SaveDataWrapper<CurrencySaveData> wrapper(storage, Gems(50));
  wrapper.SetDirty();
  wrapper.Save();
  backend.CompleteWrite(0, WriteStatus::Conflict, R"({"Currency":4,"HardCurrency":20,"MoneyToLoad":0})");
  EXPECT_EQ(wrapper.State.HardCurrency, 20);
  EXPECT_EQ(wrapper.State.Currency, 4);
  EXPECT_FALSE(wrapper.IsDirty());
  // The conflict does not start another write on its own.
  EXPECT_EQ(backend.writes.size(), 1u);
  EXPECT_TRUE(logs.ContainsWarning("changed on the server"));
}

TEST_F(SaveDataWrapperTest, FailedWriteRunsTheOwnersActionAndHoldsTheNextWriteBack) {
  SaveDataWrapper<CurrencySaveData> wrapper(storage);
  std::vector<double> delays;
  // The argument is the wait in seconds before the next try. Save has already cleared the dirty
  // flag, so the action sets it again to have the change written later.
  wrapper.SetWriteFailedAction([&](double retryIn) {
    delays.push_back(retryIn);
    wrapper.SetDirty();
  });
  wrapper.Save();
  backend.CompleteWrite(0, WriteStatus::Written);
  EXPECT_TRUE(delays.empty());
  EXPECT_TRUE(wrapper.MayWrite());
  wrapper.Save();
  backend.CompleteWrite(1, WriteStatus::Failed);
  EXPECT_EQ(delays, std::vector<double>{1.0});
  EXPECT_TRUE(wrapper.IsDirty());
  EXPECT_FALSE(wrapper.MayWrite());

  // A refused version proves the backend reachable: no wait after it.
  wrapper.Save();
  // Save itself does not wait: this third write was handed over although MayWrite had just
  // returned false. A caller that wants to respect the wait has to ask MayWrite first. Being the
  // second failure in a row, it doubles the delay from 1 to 2 seconds.
  backend.CompleteWrite(2, WriteStatus::Failed);
  EXPECT_EQ(delays, (std::vector<double>{1.0, 2.0}));
  wrapper.Save();
  backend.CompleteWrite(3, WriteStatus::Conflict, R"({"Currency":1})");
  EXPECT_TRUE(wrapper.MayWrite());
}

// The delay doubles with each failure, 1, 2, 4, 8, 16, and the 32 that would follow is cut to 30,
// where it stays.
TEST(WriteBackoff, DoublesFromOneSecondUpToThirtyAndASuccessEndsIt) {
  WriteBackoff backoff;
  std::vector<double> delays;
  for (int i = 0; i < 7; ++i) delays.push_back(backoff.Failed(100.0));
  EXPECT_EQ(delays, (std::vector<double>{1, 2, 4, 8, 16, 30, 30}));
  // The failures were all reported at time 100 and the last delay is 30, so writing is allowed
  // again from 130 on, that moment included.
  EXPECT_FALSE(backoff.MayWrite(129.9));
  EXPECT_TRUE(backoff.MayWrite(130.0));
  backoff.Succeeded();
  // A success drops the blocked time as well as the delay: even time 0 is allowed, and the next
  // failure starts again at 1 second.
  EXPECT_TRUE(backoff.MayWrite(0.0));
  EXPECT_EQ(backoff.Failed(5.0), 1.0);
}

// There is nothing to compare here; the test passes if neither answer touches the destroyed
// wrapper. The write is answered with a conflict because that answer would otherwise hand a copy
// to the record. The storage handler and the backend outlive the wrapper.
TEST_F(SaveDataWrapperTest, CompletionsArrivingAfterTheWrapperIsGoneAreDropped) {
  auto wrapper = std::make_unique<SaveDataWrapper<CurrencySaveData>>(storage);
  wrapper->Save();
  wrapper->Load();
  wrapper.reset();
  backend.CompleteWrite(0, WriteStatus::Conflict, R"({"Currency":1})");
  backend.CompleteRead(0, ReadStatus::Found, R"({"Currency":1})");
}

// The embedded backend on a temporary SQLite file.
class SaveDataWrapperOnLocalBackend : public ::testing::Test {
 protected:
  testing_support::CapturedLogs logs;
  // Declared before the backend, so the backend is destroyed first and its folder is still there
  // until then.
  testing_support::TempDir folder;
  platform::LocalBackend backend;

  void SetUp() override {
    // The dispatcher is shared by the whole process, so it is reset on both sides of a test to
    // keep callbacks from crossing into another one.
    engine::Dispatcher::Reset();
    // Has to come before Connect, so that the backend puts its file in the temporary folder.
    engine::Application::SetPersistentDataPath(folder.Str());
    backend.Connect();
    ASSERT_TRUE(RunFramesUntil([&] { return backend.authenticated(); }));
  }
  void TearDown() override {
    backend.Disconnect();
    engine::Dispatcher::Reset();
  }

  // Looks at the condition before each frame and once more after the last, so a result brought by
  // frame 20 still counts. The limit turns a request that never completes into a failure instead
  // of an endless loop.
  static bool RunFramesUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 20 && !done(); ++frame) engine::Dispatcher::RunFrameStart();
    return done();
  }
  // Enough frames for every request made so far to complete.
  static void RunFrames() {
    for (int frame = 0; frame < 5; ++frame) engine::Dispatcher::RunFrameStart();
  }
};

TEST_F(SaveDataWrapperOnLocalBackend, SavedRecordIsWhatTheNextRunLoads) {
  platform::StorageHandler firstRun(backend, {"player", "currency"});
  SaveDataWrapper<CurrencySaveData> written(firstRun, Gems(7));
  written.Load();
  ASSERT_TRUE(RunFramesUntil([&] { return written.IsLoaded(); }));
  // Nothing is stored yet, so the load completes and leaves the 7 gems the record was created
  // with.
  EXPECT_EQ(written.State.HardCurrency, 7);
  written.State.Currency = 90;
  written.SetDirty();
  written.Save();
  RunFrames();

  // A handler of its own stands for the next run: it shares nothing with the first one except what
  // the backend stored.
  platform::StorageHandler nextRun(backend, {"player", "currency"});
  SaveDataWrapper<CurrencySaveData> read(nextRun);
  read.Load();
  ASSERT_TRUE(RunFramesUntil([&] { return read.IsLoaded(); }));
  EXPECT_EQ(read.State.Currency, 90);
  // Only Currency was changed before the save, but the whole record is written, so the gems come
  // back too.
  EXPECT_EQ(read.State.HardCurrency, 7);
}

TEST_F(SaveDataWrapperOnLocalBackend, RecordThatNeverSawTheStoredCopyTakesItInsteadOfOverwritingIt) {
  platform::StorageHandler otherDevice(backend, {"player", "currency"});
  SaveDataWrapper<CurrencySaveData> stored(otherDevice, Gems(300));
  stored.Save();
  RunFrames();

  platform::StorageHandler handler(backend, {"player", "currency"});
  SaveDataWrapper<CurrencySaveData> stale(handler, Gems(1));
  // Saved without a Load, so this handler knows no version of the object that the other one
  // stored.
  stale.Save();
  // 300 can only come from the stored copy, since this record began with 1. Waiting for the value
  // avoids relying on how many frames the refused write takes.
  ASSERT_TRUE(RunFramesUntil([&] { return stale.State.HardCurrency == 300; }));
  EXPECT_FALSE(stale.IsDirty());
  EXPECT_TRUE(logs.ContainsWarning("changed on the server"));
}

}  // namespace
}  // namespace brelmoss
