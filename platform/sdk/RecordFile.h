#pragma once

#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"

namespace platform {

// Reads a JSON file of the SDK into a record: none when the file is missing, none with an error
// logged when it cannot be read or does not hold such a record.
template <engine::json::Record T>
std::optional<T> LoadRecordFile(const std::string& path) {
  std::optional<std::string> text = engine::Files::ReadText(path);
  if (!text) return std::nullopt;
  T record{};
  std::string error;
  if (!engine::json::FromJson(*text, record, &error)) {
    engine::Debug::LogError("Ombrixkit: " + path + " is not valid: " + error);
    return std::nullopt;
  }
  return record;
}

}  // namespace platform
