/*
 * Reads a log of one JSON object per line back from disk and flattens each entry to a string a
 * test can compare whole.
 */
#include "tests/support/AnalyticsEvents.h"

#include <fstream>

#include "platform/sdk/AnalyticsLog.h"

namespace testing_support {

std::vector<engine::json::Json> AnalyticsLines(const std::filesystem::path& dataDir) {
  std::vector<engine::json::Json> lines;
  std::ifstream file(dataDir / platform::AnalyticsLog::FileName);
  // A file that cannot be opened fails the first getline, so the result is empty rather than an
  // error.
  for (std::string line; std::getline(file, line);) lines.push_back(engine::json::Json::parse(line));
  return lines;
}

std::vector<std::string> AnalyticsEvents(const std::filesystem::path& dataDir) {
  std::vector<std::string> events;
  for (const engine::json::Json& json : AnalyticsLines(dataDir)) {
    events.push_back(json.at("event").get<std::string>() + " " + json.at("properties").dump());
  }
  return events;
}

}  // namespace testing_support
