/*
 * Appends each analytics event as one line of JSON to a file in the persistent data folder. Append
 * puts together the event name, the extra fields, the properties and a UTC timestamp, then opens
 * the file, writes and closes it again within the call. A failure is logged and not returned to
 * the caller.
 */
#include "platform/sdk/AnalyticsLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"

namespace platform {
namespace {

using engine::json::Json;

Json ToJson(const AnalyticsValue& value) {
  return std::visit(
      [](const auto& item) -> Json {
        // Floats take their own conversion; the other alternatives convert to Json directly, so a
        // type added to the variant must be able to do the same.
        if constexpr (std::is_same_v<std::decay_t<decltype(item)>, float>) {
          return engine::json::FloatToJsonNumber(item);
        } else {
          return item;
        }
      },
      value);
}

std::string UtcTimestamp() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The remainder is the part within the current second: 5123 ms gives 123.
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  // Written right behind the 19 characters of date and time, with the milliseconds padded to three
  // digits: 7 becomes ".007Z".
  std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
  return text;
}

bool AppendLine(const std::string& path, const std::string& line) {
  std::ofstream file(path, std::ios::app | std::ios::binary);
  file << line << '\n';
  // Flushed before the state is checked, as a failed write may otherwise show only when the file
  // closes, too late for the return value.
  file.flush();
  return static_cast<bool>(file);
}

}  // namespace

void AnalyticsLog::Append(const std::string& event, const Json& fields, const AnalyticsProperties& properties) {
  const std::string& folder = engine::Application::persistentDataPath();
  if (folder.empty()) {
    if (!_warnedNoFolder) engine::Debug::LogWarning("Ombrixkit: no data folder set, analytics events are not stored");
    // Set on the first event without a folder, so the warning appears once per log object while
    // later events are skipped silently.
    _warnedNoFolder = true;
    return;
  }
  Json line = Json::object();
  line["event"] = event;
  // The order decides clashes: a field named event replaces the name set above, while properties
  // and timestamp are set afterwards and replace fields of those names.
  for (const auto& [key, value] : fields.items()) line[key] = value;
  Json props = Json::object();
  for (const auto& [key, value] : properties) props[key] = ToJson(value);
  line["properties"] = std::move(props);
  line["timestamp"] = UtcTimestamp();

  std::string path = engine::Files::Join(folder, FileName);
  // The folder has to exist before the file can be opened, so the line is written only if that
  // step succeeded.
  if (!engine::Files::CreateFolders(folder) || !AppendLine(path, engine::json::Dump(line))) {
    engine::Debug::LogError("Ombrixkit: could not write analytics event \"" + event + "\" to " + path);
  }
}

}  // namespace platform
