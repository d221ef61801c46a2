/*
 * Checks the analytics file, which gets one JSON object per line in the data folder. One test
 * reads the file back and compares it line by line, taking out the timestamp because it changes
 * from run to run. The other makes writing impossible in two ways and looks at what is logged.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "tests/platform/sdk/OmbrixkitFixture.h"
#include "tests/support/CapturedLogs.h"

namespace sdk_test {
namespace {

using engine::json::Json;
using platform::Ombrixkit;

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

TEST_F(OmbrixkitTest, EventsAndNoticesAreAppendedAsOneJsonLineEach) {
  const std::filesystem::path path = _data.Path() / "analytics.jsonl";
  // The temporary stream closes at the end of this statement, so the line is on disk before the
  // first event is appended.
  std::ofstream(path) << "{\"event\":\"FromAnEarlierRun\"}\n";

  Ombrixkit::TrackCustomEvent("LeaveBuilder", {{"Time", 0.1f}, {"World", 2}});
  Ombrixkit::TrackCustomEvent("Quickrefill_IAP");
  Ombrixkit::TrackCustomEvent(
      "ShopPurchase_IAP",
      {{"bundleId", "com.tarvelk.brelmoss.iap.currencypack2.0"}, {"price", 5}, {"first", true}, {"ratio", 0.25}});
  Ombrixkit::OnGameStarted();
  Ombrixkit::OnGameFinished(true, 1, 3, {{"Level", 3}, {"World", 1}});

  // Properties come out sorted by name, so "first" stands before "price" although it was passed
  // after it. The outer keys keep the order in which they were written. The float 0.1f must appear
  // as 0.1, not as its longer double value 0.10000000149.
  const std::vector<std::string> expected = {
      R"({"event":"FromAnEarlierRun"})",
      R"({"event":"LeaveBuilder","properties":{"Time":0.1,"World":2}})",
      R"({"event":"Quickrefill_IAP","properties":{}})",
      R"({"event":"ShopPurchase_IAP","properties":{"bundleId":"com.tarvelk.brelmoss.iap.currencypack2.0","first":true,"price":5,"ratio":0.25}})",
      R"({"event":"GameStarted","properties":{}})",
      R"({"event":"GameFinished","levelComplete":true,"score":1,"levelNumber":3,"properties":{"Level":3,"World":1}})",
  };
  std::vector<std::string> lines = ReadLines(path);
  ASSERT_EQ(lines.size(), expected.size());
  EXPECT_EQ(lines[0], expected[0]) << "earlier lines are kept";
  const std::regex utc(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    Json line = Json::parse(lines[i]);
    ASSERT_TRUE(line.contains("timestamp"));
    EXPECT_TRUE(std::regex_match(line["timestamp"].get<std::string>(), utc));
    // back() is the last member in file order, which works because this Json type keeps the order
    // of the keys.
    EXPECT_EQ(line.back(), line["timestamp"]) << "the timestamp closes the line";
    line.erase("timestamp");
    EXPECT_EQ(line.dump(), expected[i]);
  }
}

TEST_F(OmbrixkitTest, AnalyticsProblemsAreLoggedAndTheGameGoesOn) {
  testing_support::CapturedLogs logs;
  engine::Application::SetPersistentDataPath("");
  Ombrixkit::TrackCustomEvent("Upgrade");
  Ombrixkit::OnGameStarted();
  // Two events were sent without a folder, yet one warning is expected.
  EXPECT_EQ(logs.Count(engine::LogType::Warning), 1) << "said once, not at every event";
  EXPECT_TRUE(logs.ContainsWarning("no data folder set"));

  // A data folder that is a file cannot take the analytics file.
  std::ofstream(_data.Path() / "file") << "x";
  engine::Application::SetPersistentDataPath((_data.Path() / "file").string());
  Ombrixkit::TrackCustomEvent("Build");
  EXPECT_TRUE(logs.ContainsError("could not write analytics event \"Build\""));
}

}  // namespace
}  // namespace sdk_test
