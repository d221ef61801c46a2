/*
 * Checks the PlayerPrefs key-value store together with the JSON file it keeps in the persistent
 * data folder. Values are read from the file on first use, then live in memory until Save, a pause
 * or a quit writes them out. Restart drops the memory copy, so the next access reads the file
 * again, and many tests plant or inspect that file directly. The store and the data path belong to
 * the whole process, so the fixture sets them up and restores them around each test.
 */
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/io/Files.h"
#include "tests/support/CapturedLogs.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Files;
using engine::PlayerPrefs;

// Each test starts as a fresh app whose data folder is an empty temporary folder.
class PlayerPrefsTest : public ::testing::Test {
 protected:
  // The old path is taken in the initialiser, before the body replaces it.
  PlayerPrefsTest() : _savedData(engine::Application::persistentDataPath()) {
    engine::Application::SetPersistentDataPath(_data.Str());
    // Forgets what an earlier test left in memory, so that the first access reads from the new
    // folder.
    PlayerPrefs::Unload();
  }
  ~PlayerPrefsTest() override {
    // Unsaved values are dropped before the old path returns, so they cannot end up in the folder
    // it names.
    PlayerPrefs::Unload();
    engine::Application::SetPersistentDataPath(_savedData);
  }

  std::string File() const { return Files::Join(_data.Str(), "PlayerPrefs.json"); }
  // Unload does not save, so this also acts like a process that ended without a last save.
  void Restart() { PlayerPrefs::Unload(); }

  testing_support::TempDir _data;

 private:
  std::string _savedData;
};

TEST_F(PlayerPrefsTest, SavedValuesSurviveARestartWithTheirTypes) {
  PlayerPrefs::SetInt("REFILL", 2);
  PlayerPrefs::SetFloat("volume", 2.0f);
  PlayerPrefs::SetFloat("ratio", 0.1f);
  PlayerPrefs::SetString("LAST_FREE_CHEST_OPEN", "-8584000000000000000");
  ASSERT_TRUE(PlayerPrefs::Save());

  // The float 2 is written as 2.0. As plain 2 it would come back as an integer, and GetFloat
  // answers an integer with its default.
  EXPECT_EQ(Files::ReadText(File()),
            R"({"REFILL":2,"volume":2.0,"ratio":0.1,"LAST_FREE_CHEST_OPEN":"-8584000000000000000"})");
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("REFILL"), 2);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 2.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("ratio"), 0.1f);
  EXPECT_EQ(PlayerPrefs::GetString("LAST_FREE_CHEST_OPEN"), "-8584000000000000000");
  // Types are not converted: a stored float is no int, even when its value is whole.
  EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
}

TEST_F(PlayerPrefsTest, OnlySavedChangesSurviveARestart) {
  PlayerPrefs::SetInt("kept", 1);
  PlayerPrefs::SetInt("deleted", 2);
  PlayerPrefs::SetInt("FORCE_ABTEST", 3);
  ASSERT_TRUE(PlayerPrefs::Save());

  PlayerPrefs::DeleteKey("deleted");
  PlayerPrefs::SetInt("FORCE_ABTEST", 4);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Neither this change nor the next is followed by Save, so the restart must bring back 1 and
  // lose the new key.
  PlayerPrefs::SetInt("kept", 99);
  PlayerPrefs::SetString("unsaved", "x");
  Restart();

  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
  EXPECT_EQ(PlayerPrefs::GetInt("FORCE_ABTEST"), 4);
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));

  PlayerPrefs::DeleteAll();
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
  EXPECT_EQ(Files::ReadText(File()), "{}");
}

TEST_F(PlayerPrefsTest, GetReturnsTheDefaultForMissingKeysAndOtherTypes) {
  // Nothing has been read since the constructor unloaded the store, so the first getter below
  // picks up this file.
  ASSERT_TRUE(Files::WriteText(File(), R"({"i":7,"f":1.5,"s":"text","big":3000000000,"low":-3000000000,)"
                                       R"("flag":true,"list":[1],"none":null})"));
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
  };
  // Each stored value answers one getter at most. 3000000000 is above 2147483647, the largest int,
  // and gives the default instead of a wrapped number.
  const Case cases[] = {
      {"i", 7, -1.0f, "?"},      {"f", -1, 1.5f, "?"},      {"s", -1, -1.0f, "text"},
      {"big", -1, -1.0f, "?"},   {"low", -1, -1.0f, "?"},   {"flag", -1, -1.0f, "?"},
      {"list", -1, -1.0f, "?"},  {"none", -1, -1.0f, "?"},  {"absent", -1, -1.0f, "?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.asInt);
    EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -1.0f), c.asFloat);
    EXPECT_EQ(PlayerPrefs::GetString(c.key, "?"), c.asString);
  }
  // HasKey reports presence alone, even for a type that none of the getters can return.
  EXPECT_TRUE(PlayerPrefs::HasKey("flag"));
  EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
}

TEST_F(PlayerPrefsTest, InterruptedWriteLeavesThePreviousValues) {
  PlayerPrefs::SetInt("REFILL", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  // What a crash in the middle of the next save leaves behind.
  ASSERT_TRUE(Files::WriteText(File() + ".tmp", R"({"REFILL":2,"CHI)"));
  Restart();

  // Loading ignores the half-written temporary file and reads the last complete one.
  EXPECT_EQ(PlayerPrefs::GetInt("REFILL"), 1);
  PlayerPrefs::SetInt("REFILL", 3);
  ASSERT_TRUE(PlayerPrefs::Save());
  // The save reuses or replaces the leftover temporary file, so just the real file remains.
  EXPECT_EQ(Files::List(_data.Str()), std::vector<std::string>{"PlayerPrefs.json"});
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("REFILL"), 3);
}

TEST_F(PlayerPrefsTest, DeeplyNestedFileIsRefusedAndTheNextSaveWritesWhatWasSet) {
  ASSERT_TRUE(Files::WriteText(File(), R"({"REFILL":1,"DEEP":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"));
  Restart();
  testing_support::CapturedLogs logs;
  // This call triggers the load, which is why the log capture has to be in place before it.
  EXPECT_FALSE(PlayerPrefs::HasKey("REFILL"));
  EXPECT_TRUE(logs.ContainsError("PlayerPrefs file " + File() +
                                 " is not a JSON object (JSON nested deeper than 256 levels); starting with no preferences"));
  PlayerPrefs::SetInt("REFILL", 2);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Nothing from the refused file is merged in; the save replaces it with what was set since.
  EXPECT_EQ(Files::ReadText(File()), R"({"REFILL":2})");
}

TEST_F(PlayerPrefsTest, FloatsAThirtyTwoBitFloatCannotHoldReadAsTheDefault) {
  ASSERT_TRUE(Files::WriteText(File(), R"({"BIG":1e300,"FINE":0.25})"));
  Restart();
  // 1e300 is a valid double, but the largest float is about 3.4e38, so the default is returned
  // instead of infinity.
  EXPECT_EQ(PlayerPrefs::GetFloat("BIG", 7.0f), 7.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("FINE", 7.0f), 0.25f);
}

TEST_F(PlayerPrefsTest, UnreadableFileIsLoggedAndReadAsEmpty) {
  // The array and the quoted string are valid JSON and are refused just because their top level is
  // not an object.
  for (const char* text : {R"({"REFILL":)", "[1,2]", "\"text\"", ""}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(Files::WriteText(File(), text));
    Restart();
    testing_support::CapturedLogs logs;

    EXPECT_FALSE(PlayerPrefs::HasKey("REFILL"));
    EXPECT_EQ(PlayerPrefs::GetInt("REFILL", 5), 5);
    EXPECT_TRUE(logs.ContainsError("PlayerPrefs file " + File() + " is not a JSON object"));
    // Two lookups gave one error: after a failed read the store counts as loaded and does not try
    // the file at each access.
    EXPECT_EQ(logs.Count(engine::LogType::Error), 1);

    PlayerPrefs::SetInt("REFILL", 6);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(Files::ReadText(File()), R"({"REFILL":6})");
  }
}

TEST_F(PlayerPrefsTest, FailedSaveKeepsValuesInMemoryAndTriesAgain) {
  PlayerPrefs::SetInt("REFILL", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("REFILL", 2);
  // The file's place is taken by a folder, so the rename cannot land.
  std::filesystem::remove(File());
  // The inner folder keeps the target from being empty, so it cannot simply be replaced.
  std::filesystem::create_directories(File() + "/blocker");
  testing_support::CapturedLogs logs;

  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_TRUE(logs.ContainsError("Could not write " + File()));
  EXPECT_EQ(PlayerPrefs::GetInt("REFILL"), 2);

  std::filesystem::remove_all(File());
  // No value was set since the failure, so this writes only if the failed save left the changes
  // marked as unsaved.
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("REFILL"), 2);
}

TEST_F(PlayerPrefsTest, GoingToTheBackgroundAndQuittingSave) {
  PlayerPrefs::SetInt("REFILL", 1);
  // Coming back to the foreground is no reason to save, so the file does not exist yet.
  engine::Application::NotifyPause(false);
  EXPECT_FALSE(Files::Exists(File()));

  engine::Application::NotifyPause(true);
  EXPECT_EQ(Files::ReadText(File()), R"({"REFILL":1})");
  engine::Application::NotifyPause(false);

  // A new value makes the save at quit distinguishable from the one at pause.
  PlayerPrefs::SetInt("REFILL", 2);
  engine::Application::NotifyQuit();
  EXPECT_EQ(Files::ReadText(File()), R"({"REFILL":2})");
}

TEST_F(PlayerPrefsTest, ChangingTheDataFolderStartsAfreshAndNeverWritesTheOldOne) {
  PlayerPrefs::SetInt("REFILL", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Left unsaved on purpose: the switch of folder must drop it, not write it to either place.
  PlayerPrefs::SetInt("REFILL", 2);
  const std::string other = Files::Join(_data.Str(), "other");
  engine::Application::SetPersistentDataPath(other);

  EXPECT_FALSE(PlayerPrefs::HasKey("REFILL"));
  // With no changes there is nothing to write, so Save succeeds without creating the new folder.
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(Files::ReadText(File()), R"({"REFILL":1})");
  EXPECT_FALSE(Files::Exists(other));

  engine::Application::SetPersistentDataPath(_data.Str());
  // Returning to the first folder reads its file again and finds the saved 1, not the dropped 2.
  EXPECT_EQ(PlayerPrefs::GetInt("REFILL"), 1);
}

TEST_F(PlayerPrefsTest, StringThatIsNotUtf8IsSavedWithReplacementCharacters) {
  // The byte 0xFF cannot occur in UTF-8, and JSON text has to be valid UTF-8.
  PlayerPrefs::SetString("nickname", "ab\xff");
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  // EF BF BD is the UTF-8 form of U+FFFD, the replacement character. The rest of the string is
  // kept.
  EXPECT_EQ(PlayerPrefs::GetString("nickname"), "ab\xEF\xBF\xBD");
}

TEST_F(PlayerPrefsTest, SaveCreatesAMissingDataFolder) {
  // Two levels are missing, so Save has to create the parent as well.
  const std::string folder = Files::Join(_data.Str(), "later/created");
  engine::Application::SetPersistentDataPath(folder);
  Restart();

  PlayerPrefs::SetString("first_launch", "no");
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(Files::ReadText(Files::Join(folder, "PlayerPrefs.json")), R"({"first_launch":"no"})");
}

TEST_F(PlayerPrefsTest, WithoutADataFolderValuesStayInMemoryAndSaveFails) {
  engine::Application::SetPersistentDataPath("");
  Restart();
  testing_support::CapturedLogs logs;

  PlayerPrefs::SetInt("REFILL", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("REFILL"), 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  // Using the store and saving it are reported separately; the first still works from memory, the
  // second returns false.
  EXPECT_TRUE(logs.ContainsError("PlayerPrefs used before the persistent data folder was set"));
  EXPECT_TRUE(logs.ContainsError("PlayerPrefs not saved: the persistent data folder is not set"));
}

}  // namespace
