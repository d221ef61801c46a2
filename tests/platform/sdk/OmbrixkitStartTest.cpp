/*
 * Checks what Ombrixkit::Start sets going: the notice to listeners, the A/B record and the launch
 * count. Start itself returns before the start has ended; the end comes at the next frame start,
 * which is when listeners are called and the record can be read. The tests therefore look once
 * before RunFrames and again after it.
 */
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/io/JsonRecord.h"
#include "engine/io/PlayerPrefs.h"
#include "tests/platform/sdk/OmbrixkitFixture.h"
#include "tests/support/CapturedLogs.h"

namespace sdk_test {
namespace {

using platform::ABTestRemoteConfigs;
using platform::Ombrixkit;

TEST_F(OmbrixkitTest, TheEndOfStartReachesEachListenerOnceAtAFrameStart) {
  int early = 0;
  int late = 0;
  int cancelled = 0;
  Ombrixkit::AddInitFinishedListener([&] { ++early; });
  Ombrixkit::Start({});
  EXPECT_EQ(early, 0) << "the start ends at a frame start, not inside Start";

  RunFrames(1);
  EXPECT_EQ(early, 1);

  Ombrixkit::AddInitFinishedListener([&] { ++late; });
  // This listener is added after the start has ended and removed before the next frame, so its
  // call is already due when it is withdrawn.
  int handle = Ombrixkit::AddInitFinishedListener([&] { ++cancelled; });
  Ombrixkit::RemoveInitFinishedListener(handle);
  EXPECT_EQ(late, 0) << "a late listener is called at the next frame start, not inside the subscription";

  RunFrames(3);
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(OmbrixkitTest, ListenersMayAddAndRemoveListenersWhileTheStartEnds) {
  int added = 0;
  int removed = 0;
  // The first listener captures this variable by reference. It is filled in after that listener is
  // added but before the frame runs, so the listener removes the right one.
  int removedHandle = 0;
  Ombrixkit::AddInitFinishedListener([&] {
    Ombrixkit::AddInitFinishedListener([&] { ++added; });
    Ombrixkit::RemoveInitFinishedListener(removedHandle);
  });
  removedHandle = Ombrixkit::AddInitFinishedListener([&] { ++removed; });
  Ombrixkit::Start({});
  RunFrames(1);
  // A listener added during the round of calls waits for the next frame start, while one removed
  // during the round is skipped in that same round.
  EXPECT_EQ(added, 0);
  RunFrames(2);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(removed, 0);
}

// The values are positional and must follow the field order of ABTestRemoteConfigs.
ABTestRemoteConfigs Record(int progression, bool oldVersion, bool newLoading, bool speed, bool fullFS) {
  return {progression, oldVersion, newLoading, speed, fullFS};
}

TEST_F(OmbrixkitTest, TheABRecordComesFromTheVariantSettingElseTheDataFileElseNothing) {
  struct Case {
    const char* name;
    std::optional<std::string> file;
    std::string variant;
    std::optional<ABTestRemoteConfigs> expected;
    const char* error;
  };
  const std::string full =
      R"({"ProgressionType":1,"OldVersion":true,"NewLoading":false,"SpeedAsFirstTower":true,"FullFS":true})";
  // The partial file shows the defaults: 0, false, true, false, with FullFS taken from the file.
  // Variant "new" gives exactly the defaults and "old" changes OldVersion alone. An unknown
  // variant logs an error and still uses the file, whereas a broken or mistyped file yields no
  // record at all.
  const Case cases[] = {
      {"neither", std::nullopt, "", std::nullopt, nullptr},
      {"full file", full, "", Record(1, true, false, true, true), nullptr},
      {"partial file keeps defaults", R"({"FullFS":true,"Extra":3})", "", Record(0, false, true, false, true), nullptr},
      {"variant old", std::nullopt, "old", Record(0, true, true, false, false), nullptr},
      {"variant new beats the file", full, "new", Record(0, false, true, false, false), nullptr},
      {"broken file", "{\"OldVersion\":", "", std::nullopt, "abtest.json is not valid"},
      {"mistyped file", R"({"OldVersion":"yes"})", "", std::nullopt, "OldVersion: expected a boolean"},
      {"unknown variant falls back to the file", full, "blue", Record(1, true, false, true, true),
       "unknown variant \"blue\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ombrixkit::Reset();
    // The file of the previous row must not leak into this one; removing a file that does not
    // exist is no error.
    std::filesystem::remove(_data.Path() / "abtest.json");
    if (c.file) std::ofstream(_data.Path() / "abtest.json") << *c.file;
    testing_support::CapturedLogs logs;

    Ombrixkit::Start({.variant = c.variant});
    EXPECT_FALSE(Ombrixkit::GetABTestRemoteConfigs()) << "the record arrives with the end of the start";
    RunFrames(1);

    std::optional<ABTestRemoteConfigs> record = Ombrixkit::GetABTestRemoteConfigs();
    // Stopping here on a mismatch protects the dereference of c.expected below.
    ASSERT_EQ(record.has_value(), c.expected.has_value());
    if (record) {
      EXPECT_EQ(engine::json::ToJson(*record), engine::json::ToJson(*c.expected));
    }
    if (c.error) {
      EXPECT_TRUE(logs.ContainsError(c.error));
    } else {
      EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
    }
  }
}

TEST_F(OmbrixkitTest, EachStartCountsALaunchAndASecondStartInOneRunIsIgnored) {
  engine::PlayerPrefs::SetInt(Ombrixkit::AppLaunchCountKey, 2);
  testing_support::CapturedLogs logs;
  Ombrixkit::Start({.variant = "old"});
  Ombrixkit::Start({.variant = "new"});
  EXPECT_TRUE(logs.ContainsWarning("Start was called twice"));
  RunFrames(2);
  ASSERT_TRUE(Ombrixkit::GetABTestRemoteConfigs());
  EXPECT_TRUE(Ombrixkit::GetABTestRemoteConfigs()->OldVersion);
  // The count goes from 2 to 3 and not to 4, because the ignored second Start does not count as a
  // launch.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Ombrixkit::AppLaunchCountKey), 3);
}

}  // namespace
}  // namespace sdk_test
