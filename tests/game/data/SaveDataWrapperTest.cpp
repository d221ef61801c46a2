#include "game/data/SaveDataWrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "game/data/CurrencySaveData.h"
#include "game/data/PlayerSaveData.h"

namespace brelmoss {
namespace {

// Keeps each request until the test completes it, as the backend does at a later frame.
class FakeStorage : public StorageHandler {
 public:
  struct PendingWrite {
    std::string payload;
    WriteDone done;
  };
  std::vector<ReadDone> reads;
  std::vector<PendingWrite> writes;

  void Read(ReadDone done) override { reads.push_back(std::move(done)); }
  void Write(const std::string& payload, WriteDone done) override { writes.push_back({payload, std::move(done)}); }
};

CurrencySaveData Gems(int hardCurrency) {
  CurrencySaveData currency;
  currency.HardCurrency = hardCurrency;
  return currency;
}

TEST(SaveDataWrapper, ReadOutcomeDecidesWhatTheRecordTakesAndWhetherItIsLoaded) {
  struct Case {
    const char* name;
    ReadStatus status;
    const char* payload;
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
    FakeStorage storage;
    SaveDataWrapper<CurrencySaveData> wrapper(storage, Gems(7));
    wrapper.Load();
    EXPECT_FALSE(wrapper.IsLoaded()) << c.name;
    ASSERT_EQ(storage.reads.size(), 1u) << c.name;
    storage.reads[0](c.status, c.payload);
    EXPECT_EQ(wrapper.IsLoaded(), c.loaded) << c.name;
    EXPECT_EQ(wrapper.ReadFailed(), c.readFailed) << c.name;
    EXPECT_EQ(wrapper.IsUnreadable(), c.unreadable) << c.name;
    EXPECT_EQ(wrapper.State.HardCurrency, c.gems) << c.name;
  }
}

TEST(SaveDataWrapper, FailedReadCanBeRetried) {
  FakeStorage storage;
  SaveDataWrapper<CurrencySaveData> wrapper(storage);
  wrapper.Load();
  storage.reads[0](ReadStatus::Failed, "");
  wrapper.Load();
  EXPECT_FALSE(wrapper.ReadFailed());
  storage.reads[1](ReadStatus::Found, R"({"Currency":12})");
  EXPECT_TRUE(wrapper.IsLoaded());
  EXPECT_EQ(wrapper.State.Currency, 12);
}

TEST(SaveDataWrapper, SaveHandsTheJsonOverOnceAndClearsDirtyWithoutWaiting) {
  FakeStorage storage;
  SaveDataWrapper<PlayerSaveData> wrapper(storage);
  wrapper.State.BallSkinIdTrial = "B_TRIAL";
  wrapper.State.Buy("com.tarvelk.brelmoss.iap.gems1");
  wrapper.SetDirty();
  wrapper.SetDirty();
  EXPECT_TRUE(wrapper.IsDirty());

  EXPECT_TRUE(wrapper.Save());
  EXPECT_FALSE(wrapper.IsDirty());
  ASSERT_EQ(storage.writes.size(), 1u);
  EXPECT_EQ(storage.writes[0].payload,
            R"({"LastEventTime":0,"BallSkinId":null,"CharacterSkinId":null,"TowerSkinId":null,"NicknameChoosen":false,)"
            R"("VibrationActive":true,"FirstEventTime":0,"PurchasedCurrencyBundles":["com.tarvelk.brelmoss.iap.gems1"]})");

  storage.writes[0].done(WriteStatus::Written, "");
  EXPECT_FALSE(wrapper.IsDirty());
  EXPECT_EQ(storage.writes.size(), 1u);
}

TEST(SaveDataWrapper, RecordWhoseStoredCopyDidNotParseIsNeverWritten) {
  FakeStorage storage;
  SaveDataWrapper<CurrencySaveData> wrapper(storage);
  wrapper.Load();
  storage.reads[0](ReadStatus::Found, R"({"Currency":)");
  EXPECT_EQ(wrapper.LoadError(), "invalid JSON");

  // A later readable copy does not make the record writable again in this run.
  wrapper.Load();
  storage.reads[1](ReadStatus::Found, R"({"Currency":3})");
  wrapper.State.Currency += 1;
  wrapper.SetDirty();
  EXPECT_FALSE(wrapper.Save());
  EXPECT_FALSE(wrapper.IsDirty());
  EXPECT_TRUE(storage.writes.empty());
}

TEST(SaveDataWrapper, ConflictHandsTheStoredCopyToTheRecord) {
  FakeStorage storage;
  SaveDataWrapper<CurrencySaveData> wrapper(storage, Gems(50));
  wrapper.SetDirty();
  wrapper.Save();
  storage.writes[0].done(WriteStatus::Conflict, R"({"Currency":4,"HardCurrency":20,"MoneyToLoad":0})");
  EXPECT_EQ(wrapper.State.HardCurrency, 20);
  EXPECT_EQ(wrapper.State.Currency, 4);
  EXPECT_FALSE(wrapper.IsDirty());
  EXPECT_EQ(storage.writes.size(), 1u);
}

TEST(SaveDataWrapper, FailedWriteRunsTheOwnersActionSoItCanMarkTheRecordDirtyAgain) {
  FakeStorage storage;
  SaveDataWrapper<CurrencySaveData> wrapper(storage);
  int calls = 0;
  wrapper.SetWriteFailedAction([&] {
    ++calls;
    wrapper.SetDirty();
  });
  wrapper.Save();
  wrapper.Save();
  storage.writes[0].done(WriteStatus::Written, "");
  storage.writes[1].done(WriteStatus::Failed, "");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(wrapper.IsDirty());

  // Without an action a failed write changes nothing.
  SaveDataWrapper<CurrencySaveData> plain(storage);
  plain.Save();
  storage.writes.back().done(WriteStatus::Failed, "");
  EXPECT_FALSE(plain.IsDirty());
}

TEST(SaveDataWrapper, CompletionsArrivingAfterTheWrapperIsGoneAreDropped) {
  FakeStorage storage;
  auto wrapper = std::make_unique<SaveDataWrapper<CurrencySaveData>>(storage);
  wrapper->Load();
  wrapper->Save();
  wrapper.reset();
  storage.reads[0](ReadStatus::Found, R"({"Currency":1})");
  storage.writes[0].done(WriteStatus::Conflict, R"({"Currency":1})");
}

}  // namespace
}  // namespace brelmoss
