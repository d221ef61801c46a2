#pragma once

#include <optional>
#include <string>

#include "engine/io/JsonRecord.h"

namespace platform {

// The file's text; none, without a log line, when it does not exist; none with an error when it
// exists but cannot be read.
std::optional<std::string> ReadRecordFileText(const std::string& path);
void LogUnreadableRecordFile(const std::string& path, const std::string& error);

// Reads a JSON file into a record; none when the file is missing, and none with an error logged
// when it cannot be read or does not hold such a record.
template <engine::json::Record T>
std::optional<T> LoadRecordFile(const std::string& path) {
  std::optional<std::string> text = ReadRecordFileText(path);
  if (!text) return std::nullopt;
  T record{};
  std::string error;
  if (!engine::json::FromJson(*text, record, &error)) {
    LogUnreadableRecordFile(path, error);
    return std::nullopt;
  }
  return record;
}

}  // namespace platform
