/*
 * Tests StorageHandler, which queues reads and saves of one object and guards its writes with the
 * version it last saw. The handler talks to a RecordingBackend, which notes each write and passes
 * it to a real LocalBackend, so the tests see both what was sent and what was stored. Helpers that
 * work on the local backend directly act as another device changing the same object. Operations
 * finish over several frames, so Settle() must run before results are checked.
 */
#include <vector>

#include "platform/backend/LocalBackend.h"
#include "platform/backend/StorageHandler.h"
#include "tests/platform/backend/BackendFixture.h"

namespace {

using platform::ObjectWrite;
using platform::ReadStatus;
using platform::StorageHandler;
using SaveStatus = platform::StorageHandler::SaveStatus;

// Passes storage calls to a real backend and keeps every write it was asked for.
class RecordingBackend : public platform::Backend {
 public:
  // Holds the inner backend by reference, so that one must outlive this object.
  explicit RecordingBackend(platform::Backend& inner) : Backend(platform::BackendClock::System()), _inner(inner) {}

  void ReadAccount(platform::AccountCompletion done) override { _inner.ReadAccount(done); }
  void UpdateDisplayName(const std::string& name, platform::DoneCompletion done) override {
    _inner.UpdateDisplayName(name, done);
  }
  void ReadObject(const platform::ObjectId& id, platform::ReadCompletion done) override { _inner.ReadObject(id, done); }
  void WriteObject(const ObjectWrite& write, platform::WriteCompletion done) override {
    // Noted before it is passed on, so refused and failed writes are counted too.
    writes.push_back(write);
    _inner.WriteObject(write, done);
  }

  std::vector<ObjectWrite> writes;

 protected:
  // Never completes. The login belongs to the inner backend, and this wrapper is not connected
  // itself.
  void Authenticate(const std::string&, AuthCompletion) override {}
  void DropSession() override {}

 private:
  platform::Backend& _inner;
};

class StorageHandlerTest : public testing_support::BackendFixture {
 protected:
  // Builds the chain from the inside out: a logged-in local backend, the recorder around it, then
  // the handler on top. The members are declared in the same order, so they are destroyed from the
  // handler inwards.
  void SetUp() override {
    BackendFixture::SetUp();
    local = std::make_unique<platform::LocalBackend>(Clock());
    local->Connect();
    Frames();
    recording = std::make_unique<RecordingBackend>(*local);
    handler = std::make_unique<StorageHandler>(*recording, platform::StorageObjectSettings{"saves", "player"});
    handler->SetMergeAction([this](const std::string& text) { merged.push_back(text); });
  }

  // Lets queued operations run one after another.
  void Settle() { Frames(6); }

  // Reads past the handler and the recorder, so looking at the store changes neither the handler's
  // version nor the list of writes.
  std::string Stored() { return Read(*local, id).object.value; }
  std::string StoredVersion() { return Read(*local, id).object.version; }
  // The empty version overwrites whatever is there and leaves the handler holding an outdated
  // version.
  void StoreElsewhere(const std::string& value) { Write(*local, id, value, ""); }

  StorageHandler::SaveDone Recorder() {
    return [this](SaveStatus status) { saves.push_back(status); };
  }

  const platform::ObjectId id{"saves", "player"};
  std::unique_ptr<platform::LocalBackend> local;
  std::unique_ptr<RecordingBackend> recording;
  std::unique_ptr<StorageHandler> handler;
  std::vector<std::string> merged;
  std::vector<SaveStatus> saves;
};

TEST_F(StorageHandlerTest, EveryWriteCarriesTheVersionLeftByTheLastReadOrWrite) {
  // Before anything was read the handler assumes nothing is stored, so a first save cannot
  // overwrite an unknown copy.
  EXPECT_EQ(handler->version(), "*");
  std::optional<ReadStatus> status;
  handler->Read([&](ReadStatus s, const std::string& text) {
    status = s;
    EXPECT_EQ(text, "");
  });
  Settle();
  EXPECT_EQ(status, ReadStatus::Missing);

  handler->Save("A", Recorder());
  Settle();
  handler->Save("B", Recorder());
  Settle();
  ASSERT_EQ(recording->writes.size(), 2u);
  EXPECT_EQ(recording->writes[0].version, "*");
  // The second save carries the version the first one produced.
  EXPECT_NE(recording->writes[1].version, "*");
  EXPECT_EQ(handler->version(), StoredVersion());
  EXPECT_EQ(Stored(), "B");
  EXPECT_EQ(saves, (std::vector<SaveStatus>{SaveStatus::Saved, SaveStatus::Saved}));

  // A copy written elsewhere and then read is what the next write must match.
  StoreElsewhere("C");
  std::string text;
  handler->Read([&](ReadStatus, const std::string& t) { text = t; });
  Settle();
  EXPECT_EQ(text, "C");
  EXPECT_EQ(handler->version(), StoredVersion());
}

TEST_F(StorageHandlerTest, AfterAFailedReadASaveTakesTheStoredCopyInsteadOfReplacingIt) {
  StoreElsewhere("progress");
  // Cuts the connection under the handler, so its read fails although a copy exists.
  local->Disconnect();
  std::optional<ReadStatus> status;
  handler->Read([&](ReadStatus s, const std::string&) { status = s; });
  Settle();
  ASSERT_EQ(status, ReadStatus::Failed);
  // A failed read teaches nothing about the stored copy, so the version stays at "only if absent".
  EXPECT_EQ(handler->version(), "*");

  local->Connect();
  Frames();
  // Sent with "*" while "progress" is stored, so it is refused and the stored text goes to the
  // merge action.
  handler->Save("defaults", Recorder());
  Settle();
  EXPECT_EQ(saves, std::vector<SaveStatus>{SaveStatus::Conflict});
  EXPECT_EQ(merged, std::vector<std::string>{"progress"});
  EXPECT_EQ(Stored(), "progress");

  // The conflict also handed over the stored version, so this save matches and passes.
  handler->Save("progress and more", Recorder());
  Settle();
  EXPECT_EQ(saves.back(), SaveStatus::Saved);
  EXPECT_EQ(Stored(), "progress and more");
}

TEST_F(StorageHandlerTest, AConflictMergesTheStoredCopyAndDropsTheSavesQueuedBehindIt) {
  handler->Save("mine", Recorder());
  Settle();
  StoreElsewhere("theirs");

  // This save still carries the version of "mine" and meets "theirs". The save behind it was made
  // without knowledge of that copy, so it ends as a conflict too, even with a read queued in
  // between.
  handler->Save("mine 2", Recorder());
  handler->Read([](ReadStatus, const std::string&) {});
  handler->Save("mine 3", Recorder());
  Settle();

  EXPECT_EQ(merged, std::vector<std::string>{"theirs"});
  EXPECT_EQ(saves, (std::vector<SaveStatus>{SaveStatus::Saved, SaveStatus::Conflict, SaveStatus::Conflict}));
  // "mine" and "mine 2" were sent; "mine 3" never reached the backend.
  EXPECT_EQ(recording->writes.size(), 2u);
  EXPECT_EQ(Stored(), "theirs");
  EXPECT_EQ(handler->version(), StoredVersion());
}

TEST_F(StorageHandlerTest, SavesWaitingTheirTurnAreSentAsOne) {
  // A goes out at once, while B and C wait behind it and are merged into one write with the newest
  // text.
  handler->Save("A", Recorder());
  handler->Save("B", Recorder());
  handler->Save("C", Recorder());
  std::string read;
  handler->Read([&](ReadStatus, const std::string& text) { read = text; });
  Settle();

  // Three saves, two writes: A, then C. B is never sent, yet all three callers are told Saved,
  // since C replaces it.
  ASSERT_EQ(recording->writes.size(), 2u);
  EXPECT_EQ(recording->writes[1].value, "C");
  EXPECT_EQ(saves, std::vector<SaveStatus>(3, SaveStatus::Saved));
  // The read asked for after the saves sees them.
  EXPECT_EQ(read, "C");
  EXPECT_TRUE(merged.empty());
}

TEST_F(StorageHandlerTest, AFailedSaveIsReportedAndKeepsTheVersion) {
  handler->Save("A", Recorder());
  Settle();
  std::string version = handler->version();
  // A failure leaves the version as it was, so a later save can still match the copy that is
  // stored.
  local->Disconnect();
  handler->Save("B", Recorder());
  Settle();
  EXPECT_EQ(saves.back(), SaveStatus::Failed);
  EXPECT_EQ(handler->version(), version);
  EXPECT_TRUE(merged.empty());
}

TEST_F(StorageHandlerTest, CompletionsForAHandlerThatIsGoneAreDropped) {
  bool called = false;
  // Leaves one operation under way and one queued when the handler is destroyed. The backends live
  // on, so the read's answer still arrives and must be ignored.
  handler->Read([&](ReadStatus, const std::string&) { called = true; });
  handler->Save("A", [&](SaveStatus) { called = true; });
  handler.reset();
  Settle();
  EXPECT_FALSE(called);
}

}  // namespace
