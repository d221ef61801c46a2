#include "platform/backend/DeviceId.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "platform/backend/Uuid.h"

namespace platform {
namespace {

std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::optional<std::string> LoadOrCreateDeviceId(const std::string& folder) {
  if (folder.empty()) {
    engine::Debug::LogError("Backend: no persistent data folder to keep the device id in");
    return std::nullopt;
  }
  std::string path = engine::Files::Join(folder, DEVICE_ID_FILE);
  if (std::optional<std::string> stored = engine::Files::ReadText(path)) {
    std::string id = Trimmed(*stored);
    if (!id.empty()) return id;
  }
  // Written atomically, so a crash never leaves half an id that would log in as someone else.
  std::string id = GenerateUuid();
  if (!engine::Files::CreateFolders(folder) || !engine::Files::WriteText(path, id)) {
    engine::Debug::LogError("Backend: could not store the device id in " + path);
    return std::nullopt;
  }
  return id;
}

}  // namespace platform
