#include "platform/sdk/RecordFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"

namespace platform {

std::optional<std::string> ReadRecordFileText(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  if (!file || !text) {
    engine::Debug::LogError("Ombrixkit: could not read " + path);
    return std::nullopt;
  }
  return text.str();
}

void LogUnreadableRecordFile(const std::string& path, const std::string& error) {
  engine::Debug::LogError("Ombrixkit: " + path + " is not valid: " + error);
}

}  // namespace platform
