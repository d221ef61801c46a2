/*
 * Keeps one device id in two files of a folder and repairs either file from the other. ReadId
 * turns a file into a valid id, a reason why it holds none, or nothing when there is no file.
 * LoadOrCreateDeviceId reads both, prefers the main file, falls back to the copy, and generates an
 * id only when neither has a valid one. An id is returned only when the main file holds it;
 * failing to write the copy is logged and tolerated.
 */
#include "platform/backend/DeviceId.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "platform/backend/Uuid.h"

namespace platform {
namespace {

constexpr std::size_t kMinLength = 10;
constexpr std::size_t kMaxLength = 128;
// A file longer than this holds no id; it is not read.
constexpr std::uintmax_t kMaxFileBytes = 4096;

std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  // Text of blanks alone has already returned, so the search from the end finds a character too.
  // For " ab\n" the first is at 1 and the last at 2, which gives a length of 2 - 1 + 1 = 2.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// One stored copy of the id.
struct StoredId {
  bool present = false;
  // Set when the copy holds a valid id.
  std::string id;
  // Why a present copy is not one.
  std::string problem;
};

StoredId ReadId(const std::string& path) {
  StoredId stored;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // With no size to be had, the copy counts as absent and carries no problem, so a first start
  // logs no error.
  if (error) return stored;
  stored.present = true;
  if (size > kMaxFileBytes) {
    stored.problem = "it holds " + std::to_string(size) + " bytes";
    return stored;
  }
  std::optional<std::string> text = engine::Files::ReadText(path);
  if (!text) {
    stored.problem = "it cannot be read";
    return stored;
  }
  // Blanks around the id are dropped before the check, so a line break at the end of the file does
  // not spoil it.
  std::string id = Trimmed(*text);
  if (id.empty()) {
    stored.problem = text->empty() ? "it is empty" : "it is blank";
  } else if (!IsValidDeviceId(id)) {
    stored.problem = "it does not hold 10 to 128 visible ASCII characters";
  } else {
    stored.id = std::move(id);
  }
  return stored;
}

// Written atomically, so a crash never leaves half an id that would log in as someone else.
bool WriteId(const std::string& folder, const char* file, const std::string& id) {
  std::string path = engine::Files::Join(folder, file);
  if (engine::Files::CreateFolders(folder) && engine::Files::WriteText(path, id)) return true;
  engine::Debug::LogError("Backend: could not store the device id in " + path);
  return false;
}

}  // namespace

bool IsValidDeviceId(std::string_view id) {
  // Bytes from 0x80 up fail whichever way char is signed: as negative numbers they are not above
  // the blank, as positive ones they are not below 0x7f.
  return id.size() >= kMinLength && id.size() <= kMaxLength &&
         std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

std::optional<std::string> LoadOrCreateDeviceId(const std::string& folder) {
  if (folder.empty()) {
    engine::Debug::LogError("Backend: no persistent data folder to keep the device id in");
    return std::nullopt;
  }
  const std::string mainPath = engine::Files::Join(folder, DEVICE_ID_FILE);
  const std::string copyPath = engine::Files::Join(folder, DEVICE_ID_COPY_FILE);
  StoredId main = ReadId(mainPath);
  StoredId copy = ReadId(copyPath);
  if (main.present && main.id.empty()) {
    engine::Debug::LogError("Backend: the device id file " + mainPath + " is unusable: " + main.problem);
  }
  if (copy.present && copy.id.empty()) {
    engine::Debug::LogError("Backend: the device id copy " + copyPath + " is unusable: " + copy.problem);
  }

  if (!main.id.empty()) {
    // The main file wins over a copy that is missing, unusable or holds another valid id. The
    // result is ignored because the id is already kept in the main file.
    if (copy.id != main.id) WriteId(folder, DEVICE_ID_COPY_FILE, main.id);
    return main.id;
  }
  if (!copy.id.empty()) {
    engine::Debug::LogWarning("Backend: the device id was taken from its copy " + copyPath);
    // The main file must hold the id again before it is used; otherwise the caller gets nothing,
    // even though the copy was valid.
    if (!WriteId(folder, DEVICE_ID_FILE, copy.id)) return std::nullopt;
    return copy.id;
  }

  std::string id = GenerateUuid();
  // With neither file present this is an ordinary first start and nothing is logged.
  if (main.present || copy.present) {
    engine::Debug::LogError("Backend: no valid copy of the device id is left; a new id is made, so this device "
                            "logs in to a new account");
  }
  if (!WriteId(folder, DEVICE_ID_FILE, id)) return std::nullopt;
  WriteId(folder, DEVICE_ID_COPY_FILE, id);
  return id;
}

}  // namespace platform
