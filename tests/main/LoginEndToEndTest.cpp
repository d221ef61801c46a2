/*
 * Runs the game executable twice on one data folder and compares the store it leaves behind. The
 * first run must create an account with its nine records, the second must load them and leave them
 * as they were. The log tells which path a run took, and the store is read only after the process
 * has ended. The order matters: the first store is the yardstick for the second.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/StoredAccount.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::ReadStore;
using testing_support::Record;
using testing_support::Store;
using testing_support::StoredObject;

struct GameRun {
  // Stays -1 when the game could not be started or was ended by a signal, so it never equals a
  // normal exit code.
  int status = -1;
  std::string output;
};

// Runs the game headless on `dataDir` for `frames` frames; its log comes back with the status.
GameRun RunGame(const std::string& dataDir, int frames) {
  const char* binaryDir = std::getenv("BRELMOSS_BINARY_DIR");
  // This failure does not stop the test by itself; the returned status of -1 makes the caller's
  // assertion do so.
  if (!binaryDir) {
    ADD_FAILURE() << "BRELMOSS_BINARY_DIR is not set; run the test through CTest";
    return {};
  }
  // The quotes keep paths with spaces in one word, and error output joins the normal output in one
  // log.
  std::string command = std::string("'") + binaryDir + "/main/brelmoss' --headless --frames " + std::to_string(frames) +
                        " --data-dir '" + dataDir + "' 2>&1";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, read);
  // Called once the output has been read to its end, so the game never waits on a full pipe. The
  // result is a wait status, from which the exit code has to be extracted.
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}


TEST(LoginEndToEnd, FirstRunCreatesTheAccountAndStoresItsRecordsTheSecondLoadsThemUnchanged) {
  testing_support::TempDir data;
  const std::string storePath = (data.Path() / "backend.sqlite3").string();

  GameRun first = RunGame(data.Str(), 300);
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_NE(first.output.find("Load Global {"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("Initializing"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("RS inited end : True"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("Scene HomeNew loaded"), std::string::npos) << first.output;
  // A new account reads none of its records: the building record logs what it loads.
  EXPECT_EQ(first.output.find("{\"Buildings\""), std::string::npos) << first.output;

  Store created = ReadStore(storePath);
  EXPECT_EQ(created.accounts, 1);
  EXPECT_EQ(created.displayName, "Player");
  // Short names; in the store they carry a prefix, as in "player_data/player". The size check
  // below also rules out any further record.
  const char* keys[] = {"player",      "currency",  "ability", "progression", "lootbox",
                        "achievement", "inventory", "cells",   "building"};
  ASSERT_EQ(created.objects.size(), std::size(keys));
  for (const char* key : keys) EXPECT_TRUE(Record(created, key).is_object()) << key;
  nlohmann::json ability = Record(created, "ability");
  EXPECT_FALSE(ability["TowerAbility"].is_null());
  EXPECT_FALSE(ability["FirstAbility"].is_null());
  EXPECT_FALSE(ability["SecondAbility"].is_null());
  nlohmann::json progression = Record(created, "progression");
  // A new player has one world open, and it is the current one.
  ASSERT_EQ(progression["UnlockedWorlds"].size(), 1u);
  EXPECT_EQ(progression["CurrentWorld"], progression["UnlockedWorlds"][0]);
  EXPECT_FALSE(progression["CurrentLevel"].is_null());
  nlohmann::json player = Record(created, "player");
  EXPECT_FALSE(player["BallSkinId"].is_null());
  EXPECT_GT(player["LastEventTime"].get<long long>(), 0);

  // The same folder again, so this run finds the account made by the first.
  GameRun second = RunGame(data.Str(), 300);
  ASSERT_EQ(second.status, 0) << second.output;
  // The building record's log line, absent from the first run, shows that stored records were
  // read.
  EXPECT_NE(second.output.find("{\"Buildings\""), std::string::npos) << second.output;
  EXPECT_NE(second.output.find("Scene HomeNew loaded"), std::string::npos) << second.output;
  Store loaded = ReadStore(storePath);
  EXPECT_EQ(loaded.accounts, 1);
  EXPECT_EQ(loaded.displayName, "Player");
  ASSERT_EQ(loaded.objects.size(), created.objects.size());
  for (const auto& [name, object] : created.objects) {
    const StoredObject& after = loaded.objects[name];
    if (name == "player_data/player") {
      // Each home start stamps the last event time (the offline income's base); nothing else moves.
      nlohmann::json before = nlohmann::json::parse(object.value);
      nlohmann::json now = nlohmann::json::parse(after.value);
      // Equal stamps are accepted too. The field is then removed from both sides so that the rest
      // can be compared exactly.
      EXPECT_GE(now["LastEventTime"].get<long long>(), before["LastEventTime"].get<long long>());
      before.erase("LastEventTime");
      now.erase("LastEventTime");
      EXPECT_EQ(now, before);
      continue;
    }
    EXPECT_EQ(after.value, object.value) << name;
    // An equal value alone would not reveal a record written again with the same content; version
    // and update time do.
    EXPECT_EQ(after.version, object.version) << name;
    EXPECT_EQ(after.updateTime, object.updateTime) << name;
  }
}

}  // namespace
