#include "engine/io/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// Written and removed to find out whether the folder takes files.
constexpr const char* kWriteProbe = ".write-test";

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string HomeFolder() {
  std::string home = Variable("HOME");
  if (!home.empty()) return home;
  passwd entry{};
  passwd* found = nullptr;
  char buffer[4096];
  if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir) return found->pw_dir;
  return "";
}

}  // namespace

std::string DataFolder::Resolve(std::string_view dataDirOption) {
  if (!dataDirOption.empty()) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(dataDirOption), error);
    return error ? std::string(dataDirOption) : absolute.lexically_normal().string();
  }
  std::string xdg = Variable("XDG_DATA_HOME");
  if (!xdg.empty() && xdg.front() == '/') return Files::Join(xdg, "brelmoss");
  std::string home = HomeFolder();
  if (home.empty()) return "";
  return Files::Join(home, ".local/share/brelmoss");
}

std::optional<std::string> DataFolder::Prepare(std::string_view dataDirOption) {
  std::string folder = Resolve(dataDirOption);
  if (folder.empty()) {
    Debug::LogError("No data folder: give --data-dir, or set XDG_DATA_HOME or HOME");
    return std::nullopt;
  }
  if (!Files::CreateFolders(folder)) return std::nullopt;
  // Saves, preferences and the device id all go here; a game that cannot keep them must not run
  // on as if it could.
  const std::string probe = Files::Join(folder, kWriteProbe);
  if (!Files::WriteText(probe, "") || !Files::Remove(probe)) {
    Debug::LogError("The data folder " + folder + " cannot be written; give --data-dir a folder the game may write to");
    return std::nullopt;
  }
  return folder;
}

}  // namespace engine
