#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "engine/io/JsonRecord.h"

namespace platform {

// A property of an analytics event: text, whole number, float, double or flag. Any integer type
// that fits in 64 bits converts on its own; an unsigned size has to be cast first.
using AnalyticsValue = std::variant<std::string, std::int64_t, float, double, bool>;
using AnalyticsProperties = std::map<std::string, AnalyticsValue>;

// Appends analytics events as JSON lines to "analytics.jsonl" in the persistent data folder, one
// line per event: {"event": name, <notice fields>, "properties": {...}, "timestamp": UTC ISO-8601}.
// The folder is read at each event, so a test or the executable may set it at any time.
class AnalyticsLog {
 public:
  static constexpr const char* FileName = "analytics.jsonl";

  // `fields` (an object, possibly empty) lists a notice's own fields, written after the name.
  void Append(const std::string& event, const engine::json::Json& fields, const AnalyticsProperties& properties);

 private:
  // Without a data folder events are dropped; say so once rather than at every event.
  bool _warnedNoFolder = false;
};

}  // namespace platform
