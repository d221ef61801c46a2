/*
 * Drives LocalBackend through its callback calls and checks what ends up in a SQLite store inside
 * a temporary data folder. Connected() yields a logged-in backend, and the tests then read, write,
 * destroy and reconnect backends over the same folder to see what is kept. Some tests prepare the
 * content folder or damage the store file themselves, which has to happen before the login or
 * behind an open backend. Results arrive through completions, so frames must be stepped before an
 * outcome can be checked.
 */
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/backend/LocalBackend.h"
#include "tests/platform/backend/BackendFixture.h"

namespace {

using platform::LocalBackend;
using platform::ObjectId;
using platform::ObjectOwner;
using platform::ReadStatus;
using platform::WriteStatus;

class LocalBackendTest : public testing_support::BackendFixture {
 protected:
  // Steps frames between Connect() and the check, so a login that finishes on a later frame
  // counts. EXPECT is used because ASSERT cannot stand in a function that returns a value; after a
  // failed login the backend is still returned.
  std::unique_ptr<LocalBackend> Connected() {
    auto backend = std::make_unique<LocalBackend>(Clock());
    backend->Connect();
    Frames();
    EXPECT_TRUE(backend->authenticated());
    return backend;
  }

  // Names the store inside the fixture's own data folder, so a test can damage that file from
  // outside the backend.
  std::string StorePath() const { return (data.Path() / LocalBackend::STORE_FILE).string(); }

  platform::AccountResult ReadAccount(platform::Backend& backend) {
    return Await<platform::AccountResult>([&](auto done) { backend.ReadAccount(done); });
  }

  // Replaces the whole file. The temporary stream closes at the end of the statement, so the text
  // is on disk before a backend opens it.
  static void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }

  // Leaves the owner at its default, which is a different object from the same names with
  // ObjectOwner::Server.
  const ObjectId save{"player", "save"};
};

TEST_F(LocalBackendTest, ReadsTellFoundMissingAndFailedApart) {
  auto backend = Connected();
  auto written = Write(*backend, save, R"({"Level":3})", "");
  ASSERT_EQ(written.status, WriteStatus::Written);

  auto found = Read(*backend, save);
  EXPECT_EQ(found.status, ReadStatus::Found);
  EXPECT_EQ(found.object.value, R"({"Level":3})");
  // Reading gives the same version the write returned, so a caller may base its next write on
  // either.
  EXPECT_EQ(found.object.version, written.version);

  EXPECT_EQ(Read(*backend, ObjectId{"player", "other"}).status, ReadStatus::Missing);
  // The same collection and key owned by the server is another object.
  EXPECT_EQ(Read(*backend, ObjectId{"player", "save", ObjectOwner::Server}).status, ReadStatus::Missing);

  // The object still exists here. A closed connection must answer Failed, because Missing would
  // tell the caller that there is nothing to lose.
  backend->Disconnect();
  EXPECT_EQ(Read(*backend, save).status, ReadStatus::Failed);
  EXPECT_TRUE(logs.ContainsError("read of player/save failed: not authenticated"));
}

TEST_F(LocalBackendTest, WritesFollowTheVersionRules) {
  struct Case {
    const char* name;
    bool stored;
    std::string version;  // "<stored>" sends the stored copy's version
    WriteStatus expected;
  };
  // An empty version writes unconditionally, "*" writes only when nothing is stored, and another
  // text must equal the stored version.
  const Case cases[] = {
      {"absent, unconditional", false, "", WriteStatus::Written},
      {"absent, only if absent", false, "*", WriteStatus::Written},
      {"absent, names a version", false, "0123456789abcdef", WriteStatus::Conflict},
      {"stored, unconditional", true, "", WriteStatus::Written},
      {"stored, only if absent", true, "*", WriteStatus::Conflict},
      {"stored, its own version", true, "<stored>", WriteStatus::Written},
      {"stored, a stale version", true, "0123456789abcdef", WriteStatus::Conflict},
  };
  auto backend = Connected();
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets a key of its own, case0 to case6, so no case finds what an earlier one
    // wrote.
    ObjectId id{"rules", "case" + std::to_string(index++)};
    std::string storedVersion;
    // Stays empty for an absent object, which is also the version expected in the refusal further
    // down.
    if (c.stored) storedVersion = Write(*backend, id, "old", "").version;
    std::string version = c.version == "<stored>" ? storedVersion : c.version;

    auto result = Write(*backend, id, "new", version);
    EXPECT_EQ(result.status, c.expected);
    auto now = Read(*backend, id);
    if (c.expected == WriteStatus::Written) {
      EXPECT_EQ(now.object.value, "new");
      EXPECT_EQ(now.object.version, result.version);
    } else {
      // The refusal carries the copy that is still stored.
      EXPECT_EQ(result.stored.status, c.stored ? ReadStatus::Found : ReadStatus::Missing);
      EXPECT_EQ(result.stored.object.value, c.stored ? "old" : "");
      EXPECT_EQ(result.stored.object.version, storedVersion);
      // Reads again to show that the refused write left the store as it was, absent or still
      // "old".
      EXPECT_EQ(now.status, c.stored ? ReadStatus::Found : ReadStatus::Missing);
      EXPECT_EQ(now.object.value, c.stored ? "old" : "");
    }
  }
}

TEST_F(LocalBackendTest, VersionFollowsTheValue) {
  auto backend = Connected();
  auto first = Write(*backend, save, "A", "");
  // Chains on the first version: A gives v1, B sent with v1 passes and gives v2, and C sent with
  // v1 is then refused.
  auto second = Write(*backend, save, "B", first.version);
  ASSERT_EQ(second.status, WriteStatus::Written);
  EXPECT_NE(first.version, second.version);
  // The version a write replaced no longer passes.
  EXPECT_EQ(Write(*backend, save, "C", first.version).status, WriteStatus::Conflict);
}

TEST_F(LocalBackendTest, AccountIsCreatedOnlyOnTheFirstLoginOfTheDevice) {
  auto first = Connected();
  EXPECT_TRUE(first->created());
  auto account = ReadAccount(*first);
  ASSERT_TRUE(account.ok);
  EXPECT_FALSE(account.account.userId.empty());
  EXPECT_EQ(account.account.displayName, "");

  // created() speaks of the latest login: the same backend object turns from true to false once it
  // connects again.
  first->Disconnect();
  first->Connect();
  Frames();
  EXPECT_FALSE(first->created());

  // Closes the first backend before another one opens the same folder.
  first.reset();
  auto again = Connected();
  EXPECT_FALSE(again->created());
  EXPECT_EQ(ReadAccount(*again).account.userId, account.account.userId);

  // Another device (another data folder) gets an account of its own.
  testing_support::TempDir otherDevice;
  // Has to be set before Connected(), so that the new backend logs in from the empty folder. The
  // folder is declared before `other`, so it outlives that backend.
  engine::Application::SetPersistentDataPath(otherDevice.Str());
  auto other = Connected();
  EXPECT_TRUE(other->created());
  EXPECT_NE(ReadAccount(*other).account.userId, account.account.userId);
}

TEST_F(LocalBackendTest, EverythingWrittenSurvivesARestart) {
  std::string version;
  {
    // The inner scope destroys this backend before the next one connects, which stands in for a
    // restart; whatever is read afterwards must come from disk.
    auto backend = Connected();
    version = Write(*backend, save, R"({"Gems":7})", "").version;
    EXPECT_TRUE(Await<bool>([&](auto done) { backend->UpdateDisplayName("Mossy", done); }));
  }
  auto backend = Connected();
  auto stored = Read(*backend, save);
  EXPECT_EQ(stored.status, ReadStatus::Found);
  EXPECT_EQ(stored.object.value, R"({"Gems":7})");
  EXPECT_EQ(stored.object.version, version);
  EXPECT_EQ(ReadAccount(*backend).account.displayName, "Mossy");
}

TEST_F(LocalBackendTest, PackagedServerConfigIsSeededWithTheConfigFields) {
  auto backend = Connected();
  // The test stores nothing itself, so a found object can only come from the seeding done by the
  // backend.
  auto config = Read(*backend, ObjectId{"system", "config_v1.1.3", ObjectOwner::Server});
  ASSERT_EQ(config.status, ReadStatus::Found);
  auto json = nlohmann::json::parse(config.object.value);
  for (const char* field : {"OfflineStarRewardPerSecond", "OfflineStarRewardMax", "AbilityFragmentCost",
                            "AbilityStarCost", "LootboxLevelLock", "IAP"}) {
    EXPECT_TRUE(json.contains(field)) << field;
  }
  for (const char* field : {"WelcomeBundleHardCurrency", "WelcomeBundleSoftCurrency", "WelcomeBundleDuration",
                            "RefillCoinPrice", "RefillCoinQuantity", "CurrencyBundles", "LootboxPrices"}) {
    // If IAP were absent, operator[] would insert a null here, and contains() on null is false, so
    // the missing fields are reported by name instead of ending the test.
    EXPECT_TRUE(json["IAP"].contains(field)) << field;
  }
  // Both lists must have the same length. Two absent lists would also compare equal with size 0,
  // which is why the presence check above comes first.
  EXPECT_EQ(json["AbilityFragmentCost"].size(), json["AbilityStarCost"].size());
  EXPECT_TRUE(json["IAP"]["CurrencyBundles"][0].contains("bundleId"));
  EXPECT_TRUE(json["IAP"]["CurrencyBundles"][0].contains("quantity"));
}

TEST_F(LocalBackendTest, ServerObjectsAreSeededOnlyWhenMissing) {
  testing_support::TempDir content;
  // Must come before the first login, since that is when the server objects are seeded.
  engine::Application::SetContentPath(content.Str());
  WriteFile(content.Path() / "server/system/config_v1.1.3.json", R"({ "OfflineStarRewardMax": 40 })");
  WriteFile(content.Path() / "server/system/broken.json", "{ not json");
  ObjectId config{"system", "config_v1.1.3", ObjectOwner::Server};

  // The first login seeds the value 40 and the backend is closed. The file then changes to 99, and
  // the second login must keep the stored 40.
  Connected().reset();
  WriteFile(content.Path() / "server/system/config_v1.1.3.json", R"({"OfflineStarRewardMax":99})");
  auto backend = Connected();

  // The file has spaces inside the braces and the stored value has none, so the seeded text is the
  // compact form of the parsed JSON.
  EXPECT_EQ(Read(*backend, config).object.value, R"({"OfflineStarRewardMax":40})");
  // A file that does not parse is logged and left out; the login itself still succeeds, as
  // Connected() checks.
  EXPECT_EQ(Read(*backend, ObjectId{"system", "broken", ObjectOwner::Server}).status, ReadStatus::Missing);
  EXPECT_TRUE(logs.ContainsError("broken.json is not valid JSON"));
}

TEST_F(LocalBackendTest, ServerOwnedObjectsAreNotWrittenByTheGame) {
  auto backend = Connected();
  ObjectId config{"system", "config_v1.1.3", ObjectOwner::Server};
  std::string before = Read(*backend, config).object.value;
  // The answer is Failed and not Conflict: no version would make this write acceptable.
  EXPECT_EQ(Write(*backend, config, "{}", "").status, WriteStatus::Failed);
  EXPECT_EQ(Read(*backend, config).object.value, before);
  EXPECT_TRUE(logs.ContainsError("server-owned objects are written by the server only"));
}

TEST_F(LocalBackendTest, ACorruptStoreFailsEveryCallWithoutCrashing) {
  // Filled with 'x', the file lacks the header SQLite looks for, so it is refused as a database.
  // It must exist before Connect().
  WriteFile(StorePath(), std::string(8192, 'x'));
  // Built by hand because Connected() expects the login to succeed.
  LocalBackend backend(Clock());
  backend.Connect();
  Frames();

  EXPECT_FALSE(backend.authenticated());
  EXPECT_TRUE(logs.ContainsError("file is not a database"));
  EXPECT_EQ(Read(backend, save).status, ReadStatus::Failed);
  EXPECT_EQ(Write(backend, save, "{}", "").status, WriteStatus::Failed);
  EXPECT_FALSE(ReadAccount(backend).ok);
}

TEST_F(LocalBackendTest, AStoreBrokenWhileOpenFailsReadsAndWritesInsteadOfReportingMissing) {
  auto backend = Connected();
  // Stores the object first, so that Missing would be a false answer once the table is gone.
  Write(*backend, save, "{}", "");
  // A second connection drops the table underneath the open backend, and is closed again before
  // the backend is used, so it holds no lock.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "DROP TABLE storage", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  EXPECT_EQ(Read(*backend, save).status, ReadStatus::Failed);
  EXPECT_EQ(Write(*backend, save, "{}", "").status, WriteStatus::Failed);
  EXPECT_TRUE(logs.ContainsError("read of player/save failed: no such table: storage"));
  EXPECT_TRUE(logs.ContainsError("write of player/save failed"));
}

TEST_F(LocalBackendTest, CompletionsOfADestroyedBackendAreDropped) {
  auto backend = Connected();
  bool called = false;
  // No frame is stepped between the call and the reset, so the completion is still outstanding
  // when its backend goes away. Frames() afterwards gives it the chance to arrive wrongly.
  backend->ReadObject(save, [&](const platform::ReadResult&) { called = true; });
  backend.reset();
  Frames();
  EXPECT_FALSE(called);
}

}  // namespace
