#include "game/scenes/tools/DevToolScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PrefabRef.h"
#include "engine/render/Camera.h"
#include "game/match/BoardManager.h"
#include "game/scenes/prefabs/BoardPrefabs.h"
#include "game/scenes/prefabs/CharacterPrefabs.h"
#include "game/scenes/ui/UIKit.h"
#include "game/tools/DevelopmentModeOnly.h"
#include "game/tools/ScreenShot.h"
#include "game/tools/TestGenerator.h"

namespace brelmoss {
namespace {

using engine::GameObject;
using engine::Vector3;

// The scene's tools hang below this root, so one switch removes them all.
GameObject* ToolRoot(const char* name) {
  GameObject* root = GameObject::Create(name);
  root->AddComponent<DevelopmentModeOnly>();
  return root;
}

void MainCamera(GameObject* root, const Vector3& position, const Vector3& target) {
  GameObject* object = GameObject::Create("Main Camera");
  object->SetTag("MainCamera");
  object->transform()->SetParent(root->transform(), false);
  object->transform()->SetPosition(position);
  object->transform()->LookAt(target);
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(WebColor(0x7EC8E3));
}

}  // namespace

void DevToolScenes::BuildStudio() {
  GameObject* root = ToolRoot("Studio");
  // Close before the figures, which stand about 0.9 units tall at the origin.
  MainCamera(root, {0.0f, 0.9f, -2.2f}, {0.0f, 0.45f, 0.0f});
  GameObject* models = GameObject::Create("Models");
  models->transform()->SetParent(root->transform(), false);
  for (const char* figure : {CharacterPrefabs::Default, CharacterPrefabs::Knight, CharacterPrefabs::Robot,
                             CharacterPrefabs::Wizard}) {
    GameObject* model = engine::PrefabRef(figure).Instantiate(models->transform());
    if (!model) continue;
    // Only the model being captured is shown.
    model->SetName(figure);
    model->SetActive(false);
  }
  auto* shooter = root->AddComponent<ScreenShot>();
  shooter->ObjectContainer = models;
}

void DevToolScenes::BuildBoardTest() {
  GameObject* root = ToolRoot("BoardTest");
  // A grown board spans up to about a hundred cells from the origin; the camera sees that wide.
  MainCamera(root, {45.0f, 175.0f, 10.0f}, {45.0f, 0.0f, 55.0f});
  GameObject* container = GameObject::Create("Board");
  container->transform()->SetParent(root->transform(), false);
  GameObject* boardObject = GameObject::Create("BoardManager");
  boardObject->transform()->SetParent(root->transform(), false);
  auto* board = boardObject->AddComponent<BoardManager>();
  board->references.boardContainer = container->transform();
  BoardPrefabs::Assign(*board);
  root->AddComponent<TestGenerator>();
}

}  // namespace brelmoss
