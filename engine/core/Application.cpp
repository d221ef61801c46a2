#include "engine/core/Application.h"

namespace engine {
namespace {

struct AppPaths {
  std::string persistent;
  std::string content = BRELMOSS_CONTENT_DIR;
};

AppPaths& Paths() {
  static AppPaths paths;
  return paths;
}

}  // namespace

const std::string& Application::persistentDataPath() { return Paths().persistent; }
void Application::SetPersistentDataPath(std::string path) { Paths().persistent = std::move(path); }

std::string Application::streamingAssetsPath() { return Paths().content + "/StreamingAssets"; }
const std::string& Application::contentPath() { return Paths().content; }
void Application::SetContentPath(std::string path) { Paths().content = std::move(path); }

}  // namespace engine
