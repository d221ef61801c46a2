#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/backend/LocalStore.h"
#include "tests/support/CapturedLogs.h"
#include "tests/support/TempDir.h"

namespace {

using platform::LocalStore;
using platform::ReadStatus;
using platform::WriteStatus;

std::int64_t FixedTime() { return 1700000000; }

std::string IntegrityOf(const std::string& path) {
  sqlite3* db = nullptr;
  std::string answer;
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
          *static_cast<std::string*>(out) += values[0] ? values[0] : "";
          return 0;
        },
        &answer, nullptr);
  }
  sqlite3_close(db);
  return answer;
}

TEST(LocalStoreTest, AccountsAndObjectsAreKeptApartByDeviceAndOwner) {
  testing_support::TempDir dir;
  LocalStore store(FixedTime);
  ASSERT_TRUE(store.Open((dir.Path() / "store.sqlite3").string()));

  auto first = store.Authenticate("device-1");
  auto second = store.Authenticate("device-2");
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->created && second->created);
  EXPECT_NE(first->userId, second->userId);
  EXPECT_FALSE(store.Authenticate("device-1")->created);
  EXPECT_EQ(store.Authenticate("device-1")->userId, first->userId);

  ASSERT_EQ(store.Write("saves", "player", first->userId, "first's", "").status, WriteStatus::Written);
  EXPECT_EQ(store.Read("saves", "player", second->userId).status, ReadStatus::Missing);
  EXPECT_EQ(store.Read("saves", "player", LocalStore::SERVER_OWNER).status, ReadStatus::Missing);
  // Values and names reach the database as bound values, quotes and all.
  std::string awkward = "it's \"quoted\"'); DROP TABLE storage; --";
  ASSERT_EQ(store.Write("saves", awkward, first->userId, awkward, "").status, WriteStatus::Written);
  EXPECT_EQ(store.Read("saves", awkward, first->userId).object.value, awkward);
  EXPECT_EQ(store.Read("saves", "player", first->userId).object.value, "first's");
}

// A child process writes the same object in a loop and is killed in the middle of it; the store
// must open cleanly afterwards and hold one whole value, at least as new as the last one reported.
// A few rounds, each killed at another moment, the later ones on a store that has been recovered.
TEST(LocalStoreTest, AWriteKilledMidwayLeavesTheLastWholeValue) {
  testing_support::TempDir dir;
  testing_support::CapturedLogs logs;
  std::string path = (dir.Path() / "store.sqlite3").string();
  // Big enough to span many pages, so a torn write could not pass for a whole one.
  auto value = [](int n) {
    return nlohmann::json{{"n", n}, {"pad", std::string(100000, static_cast<char>('a' + n % 26))}}.dump();
  };

  int next = 0;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipe_ends[0]);
      LocalStore store(FixedTime);
      if (!store.Open(path)) _exit(2);
      for (int n = next;; ++n) {
        if (store.Write("saves", "player", "owner", value(n), "").status != WriteStatus::Written) _exit(3);
        if (write(pipe_ends[1], &n, sizeof n) != sizeof n) _exit(4);
      }
    }
    close(pipe_ends[1]);
    int reported = -1;
    for (int n = 0; reported < next + 10 + 7 * round && read(pipe_ends[0], &n, sizeof n) == sizeof n;) reported = n;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipe_ends[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own: " << WEXITSTATUS(status);
    ASSERT_GE(reported, next);

    LocalStore store(FixedTime);
    ASSERT_TRUE(store.Open(path));
    auto stored = store.Read("saves", "player", "owner");
    ASSERT_EQ(stored.status, ReadStatus::Found);
    auto json = nlohmann::json::parse(stored.object.value, nullptr, false);
    ASSERT_FALSE(json.is_discarded());
    int n = json["n"].get<int>();
    EXPECT_GE(n, reported);
    EXPECT_EQ(stored.object.value, value(n));
    store.Close();
    EXPECT_EQ(IntegrityOf(path), "ok");
    next = n + 1;
  }
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

}  // namespace
