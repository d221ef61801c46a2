#pragma once

// What the publisher SDK's analytics log in a data folder holds, read as a test looks at it.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/JsonParse.h"

namespace testing_support {

// Every logged event in order, each its whole line ({"event": ..., "properties": ...}).
std::vector<engine::json::Json> AnalyticsLines(const std::filesystem::path& dataDir);
// Every logged event in order, as "name {properties}".
std::vector<std::string> AnalyticsEvents(const std::filesystem::path& dataDir);

}  // namespace testing_support
