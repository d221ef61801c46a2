/*
 * Each test writes files into a temporary content folder and reads them back through the resource
 * loader. Records and text come from the Resources subfolder, packaged files from StreamingAssets.
 * Failures come back as empty optionals, so captured logs are what tells a quiet miss from a
 * reported error.
 */
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "tests/support/CapturedLogs.h"
#include "tests/support/TempContent.h"

namespace {

using engine::Files;
using engine::Resources;

// Version has a non-empty default so that a key absent from the JSON can be told from one that was
// read.
struct AdminData {
  std::string S3Path;
  std::string Version = "1";
  bool Debug_TestProdCDN = false;
  template <class V>
  void Visit(V& v) {
    v("S3Path", S3Path);
    v("Version", Version);
    v("Debug_TestProdCDN", Debug_TestProdCDN);
  }
};

// Points the content folder at a fresh temporary folder for one test.
class ResourcesTest : public ::testing::Test {
 protected:
  void Put(const std::string& relative, const std::string& text) { _content.Put(relative, text); }

 private:
  testing_support::TempContent _content;
};

TEST_F(ResourcesTest, LoadsARecordByResourcePath) {
  // The loader adds the "Resources/" folder and the ".json" ending, so the path passed to Load
  // carries neither.
  Put("Resources/RemoteConfigModel/ConfigAdminData.json", R"({"S3Path":"https://cdn","Debug_TestProdCDN":true})");

  std::optional<AdminData> admin = Resources::Load<AdminData>("RemoteConfigModel/ConfigAdminData");

  ASSERT_TRUE(admin);
  EXPECT_EQ(admin->S3Path, "https://cdn");
  EXPECT_EQ(admin->Version, "1");
  EXPECT_TRUE(admin->Debug_TestProdCDN);
}

TEST_F(ResourcesTest, MissingResourceIsEmptyAndQuietButBrokenOnesAreLogged) {
  // The text stops after the colon, which makes it a syntax error; the next file is valid JSON
  // with a number where a string belongs.
  Put("Resources/Syntax.json", R"({"S3Path":)");
  Put("Resources/Mistyped.json", R"({"Version":2})");
  testing_support::CapturedLogs logs;

  // The absent lookups must run first, because the broken files below add log lines and the
  // emptiness check would then fail.
  EXPECT_FALSE(Resources::Load<AdminData>("Absent"));
  EXPECT_FALSE(Resources::LoadText("Absent"));
  EXPECT_TRUE(logs.Lines().empty());

  EXPECT_FALSE(Resources::Load<AdminData>("Syntax"));
  EXPECT_TRUE(logs.ContainsError("Could not read resource \"Syntax\": invalid JSON"));
  EXPECT_FALSE(Resources::Load<AdminData>("Mistyped"));
  EXPECT_TRUE(logs.ContainsError("Could not read resource \"Mistyped\": Version: expected a string"));
  // The logged path ends in ".json", so the message names the completed path and not the argument
  // as passed.
  EXPECT_FALSE(Resources::Load<AdminData>("../outside"));
  EXPECT_TRUE(logs.ContainsError("Refused the path \"../outside.json\""));
}

TEST_F(ResourcesTest, ReadsPackagedFilesAndText) {
  Put("StreamingAssets/RemoteConfigModel/Data/index.json", "[\"sheet\"]");
  Put("Resources/Notes.json", "{\"a\":1}");

  EXPECT_EQ(Resources::ReadStreamingAsset("RemoteConfigModel/Data/index.json"), "[\"sheet\"]");
  EXPECT_EQ(Resources::LoadText("Notes"), "{\"a\":1}");

  testing_support::CapturedLogs logs;
  // Both reads come back empty, yet one error is expected between them, so the two failures are
  // not reported alike.
  EXPECT_FALSE(Resources::ReadStreamingAsset("RemoteConfigModel/Data/other.json"));
  EXPECT_FALSE(Resources::ReadStreamingAsset("/etc/hostname"));
  EXPECT_EQ(logs.Count(engine::LogType::Error), 1);
}

}  // namespace
