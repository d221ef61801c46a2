/*
 * Loads the settings asset and derives the cache folder and the server addresses from its version
 * and flags. An address given to SetContentServer is held for the whole process and laid over the
 * result of each later Load, so settings loaded before it keep their own address.
 */
#include "game/config/ConfigAdminData.h"

#include "engine/core/Application.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace brelmoss {
namespace {

std::string& ContentServer() {
  static std::string url;
  return url;
}

}  // namespace

std::optional<ConfigAdminData> ConfigAdminData::Load() {
  std::optional<ConfigAdminData> data = engine::Resources::Load<ConfigAdminData>(ResourcePath);
  if (data && !ContentServer().empty()) {
    data->S3Path = ContentServer();
    data->Debug_UseLocalConfigModel = false;
  }
  return data;
}

void ConfigAdminData::SetContentServer(std::string url) { ContentServer() = std::move(url); }

std::vector<std::string> ConfigAdminData::GetDefaultSheets() const {
  std::vector<std::string> ids;
  for (const ConfigSheet& sheet : Sheets) {
    if (sheet.LoadByDefault) ids.push_back(sheet.ID);
  }
  return ids;
}

// The version is part of the path, so a Version not used before on the device starts with a folder
// of its own.
std::string ConfigAdminData::GetCachedPath() const {
  return engine::Files::Join(engine::Application::persistentDataPath(), "RemoteConfigModel/Cache",
                             std::to_string(Version));
}

std::string ConfigAdminData::GetCachedIndexFile() const {
  return engine::Files::Join(GetCachedPath(), RemoteConfigModelPaths::IndexFileName);
}

std::string ConfigAdminData::GetS3Path(bool debugBuild) const {
  // A release build takes prod whatever the flag says. In a debug build with the flag off, Version
  // 3 gives a path ending in /dev/3/.
  const char* environment = !debugBuild || Debug_TestProdCDN ? "prod" : "dev";
  return S3Path + "/" + environment + "/" + std::to_string(Version) + "/";
}

std::string ConfigAdminData::GetS3IndexFile(bool debugBuild) const {
  return GetS3Path(debugBuild) + RemoteConfigModelPaths::IndexFileName;
}

}  // namespace brelmoss
