#include "platform/backend/DeviceId.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "platform/backend/Uuid.h"

namespace platform {
namespace {

std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Written to a temporary file and renamed over the old one, so a crash never leaves half an id.
bool WriteAtomically(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

}  // namespace

std::optional<std::string> LoadOrCreateDeviceId(const std::string& folder) {
  if (folder.empty()) {
    engine::Debug::LogError("Backend: no persistent data folder to keep the device id in");
    return std::nullopt;
  }
  std::filesystem::path path = std::filesystem::path(folder) / DEVICE_ID_FILE;
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::stringstream text;
      text << in.rdbuf();
      std::string id = Trimmed(text.str());
      if (!id.empty()) return id;
    }
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::string id = GenerateUuid();
  if (!WriteAtomically(path, id)) {
    engine::Debug::LogError("Backend: could not store the device id in " + path.string());
    return std::nullopt;
  }
  return id;
}

}  // namespace platform
