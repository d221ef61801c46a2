/*
 * Fills the scene manager's table: each name gets a build index from 0 to 10 and a function that
 * builds the scene. The login scenes need the backend and are wrapped in lambdas; the others take
 * no arguments and are passed directly.
 */
#include "game/scenes/Scenes.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/ContentScenes.h"
#include "game/scenes/LoginScene.h"
#include "game/scenes/MatchScene.h"
#include "game/scenes/prefabs/GamePrefabs.h"
#include "game/scenes/tools/DevToolScenes.h"

namespace brelmoss {

void RegisterScenes(platform::Backend& backend) {
  using engine::SceneManager;
  RegisterPrefabs();
  // The entry scene is the login that ends at home.
  SceneManager::RegisterScene(LoginScene::Name, 0, [&backend] { LoginScene::Build(backend); });
  // Capturing the reference parameter binds to the backend object itself, so the lambda stays
  // valid after this function returns, for as long as the backend lives.
  SceneManager::RegisterScene(LoginScene::BuilderName, 1, [&backend] { LoginScene::BuildBuilder(backend); });
  SceneManager::RegisterScene(LoginScene::ShopName, 2, [&backend] { LoginScene::BuildShop(backend); });
  SceneManager::RegisterScene(ContentScenes::Home, 3, ContentScenes::BuildHome);
  SceneManager::RegisterScene(ContentScenes::HomeNew, 4, ContentScenes::BuildHomeNew);
  SceneManager::RegisterScene(ContentScenes::Builder, 5, ContentScenes::BuildBuilder);
  SceneManager::RegisterScene(ContentScenes::Shop, 6, ContentScenes::BuildShop);
  SceneManager::RegisterScene(MatchScene::Game, 7, MatchScene::Build);
  // Same builder as the scene above; only the name and index differ.
  SceneManager::RegisterScene(MatchScene::GameNew, 8, MatchScene::Build);
  SceneManager::RegisterScene(DevToolScenes::Studio, 9, DevToolScenes::BuildStudio);
  SceneManager::RegisterScene(DevToolScenes::BoardTest, 10, DevToolScenes::BuildBoardTest);
  SceneManager::sceneLoaded().AddListener(
      [](const engine::Scene& scene) { engine::Debug::Log("Scene " + scene.name() + " loaded"); });
}

}  // namespace brelmoss
