#include "main/Boot.h"

#include <random>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/io/DataFolder.h"
#include "game/app/App.h"
#include "game/config/ConfigAdminData.h"
#include "game/data/LoginManager.h"
#include "game/scenes/Scenes.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {

std::optional<Session> Boot(const Options& options, std::unique_ptr<platform::OmbrixkitPolicy> policy) {
  std::optional<std::string> dataFolder = engine::DataFolder::Prepare(options.dataDir);
  if (!dataFolder) return std::nullopt;
  engine::Application::SetPersistentDataPath(*dataFolder);

  engine::Random::InitState(options.seed ? *options.seed : static_cast<int>(std::random_device{}()));
  if (options.fps) engine::Application::SetTargetFrameRate(*options.fps);
  if (!options.contentServer.empty()) ConfigAdminData::SetContentServer(options.contentServer);

  Session session;
  session.backend = platform::CreateBackend(options.backend);
  platform::Ombrixkit::Start({options.variant, std::move(policy)});
  // Every scene reads the tuning asset from its first frame on, so the application object stands
  // before any scene is built; the copy a login scene holds then destroys itself.
  engine::GameObject::Create("App")->AddComponent<App>();
  RegisterScenes(*session.backend);
  LoginManager::SceneAfterLogin = options.scene;
  engine::SceneManager::LoadScene(0);
  return session;
}

}  // namespace brelmoss
