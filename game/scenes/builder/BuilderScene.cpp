/*
 * Wires the builder scene in order of need: layer names, managers, camera, board, screens, and
 * last the BuilderManager. CameraRig gives its container and touch component back to Build, which
 * passes both on to the BuilderManager. The ground collider and the water are both sized from
 * BuilderManager::GRID_SIZE, so they follow a change of the grid.
 */
#include "game/scenes/builder/BuilderScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/BuilderOfflineManager.h"
#include "game/builder/BuilderUIManager.h"
#include "game/data/LoginChecker.h"
#include "game/data/NakamaLogin.h"
#include "game/home/ChipManager.h"
#include "game/match/BoardManager.h"
#include "game/scenes/MetaManagers.h"
#include "game/scenes/builder/BuilderScreens.h"
#include "game/scenes/builder/BuildingTemplates.h"
#include "game/scenes/prefabs/BoardPrefabs.h"
#include "game/scenes/ui/UIKit.h"

namespace brelmoss {
namespace {

using engine::GameObject;
using engine::Vector3;

// The camera looks from behind and above the default island, which shows in the upper part of the
// screen, over the building list.
const Vector3 kIslandMiddle{253.5f, 0.0f, 243.0f};
// Relative to the rig, not the world: the camera starts at (253.5, 48, 209).
const Vector3 kCameraOffset{0.0f, 48.0f, -34.0f};
constexpr float kCameraTilt = 52.0f;
constexpr float kFieldOfView = 50.0f;

// Returns the touch component and gives the rig's transform back through `container`, whose
// incoming value is overwritten without being read.
engine::TouchCamera* CameraRig(engine::Transform*& container) {
  GameObject* rig = GameObject::Create("CameraContainer");
  rig->transform()->SetPosition(kIslandMiddle);
  container = rig->transform();
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetParent(rig->transform(), false);
  cameraObject->transform()->SetLocalPosition(kCameraOffset);
  cameraObject->transform()->SetLocalEulerAngles({kCameraTilt, 0.0f, 0.0f});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(WebColor(0x5FB4DC));
  camera->SetFieldOfView(kFieldOfView);
  camera->SetFarClipPlane(1000.0f);
  auto* drag = cameraObject->AddComponent<engine::TouchCamera>();
  // The starting field of view of 50 degrees lies inside these limits; keep it there when changing
  // any of the three.
  drag->SetMinFieldOfView(20.0f);
  drag->SetMaxFieldOfView(60.0f);
  return drag;
}

// The board, and under it the surface the pointer rays meet.
void Board() {
  GameObject* container = GameObject::Create("Board");
  auto* board = GameObject::Create("BoardManager")->AddComponent<BoardManager>();
  board->references.boardContainer = container->transform();
  BoardPrefabs::Assign(*board);

  const float side = static_cast<float>(BuilderManager::GRID_SIZE);
  GameObject* ground = GameObject::Create("Ground");
  ground->SetLayer(engine::LayerMask::NameToLayer(BuildingTemplates::GroundLayer));
  auto* surface = ground->AddComponent<engine::BoxCollider>();
  // The half-unit shift fits cells centred on whole coordinates: with a side of 10 the box runs
  // from -0.5 to 9.5. Its centre at -0.05 and height of 0.1 put the top face at y = 0.
  surface->SetCenter({side * 0.5f - 0.5f, -0.05f, side * 0.5f - 0.5f});
  surface->SetSize({side, 0.1f, side});

  GameObject* water = engine::CreatePrimitive(engine::PrimitiveType::Plane);
  water->SetName("Water");
  // A plane is 10 units a side.
  water->transform()->SetPosition({side * 0.5f, -0.9f, side * 0.5f});
  // A side of 200 would give a scale of 20.
  water->transform()->SetLocalScale({side / 10.0f, 1.0f, side / 10.0f});
  water->GetComponent<engine::MeshRenderer>()->material()->SetColor(WebColor(0x5FB4DC));
}

void Managers() {
  // The badges survive scene loads; a builder reached straight from its login makes them.
  if (!ChipManager::Instance()) GameObject::Create("ChipManager")->AddComponent<ChipManager>();
  MetaManagers::Add();
  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

}  // namespace

// With `loginCheck` set and no NakamaLogin present, this call adds nothing but the LoginChecker
// object. Passing false skips both the checker and that test, so the whole scene is built.
void BuilderScene::Build(bool loginCheck) {
  if (loginCheck) {
    GameObject::Create("LoginChecker")->AddComponent<LoginCheckerDebug>();
    // A cold start leaves for the login at once: the island needs the player data it brings.
    if (!SingletonMB<NakamaLogin>::Instance()) return;
  }
  // Must come before Board(), which looks the ground layer up by name.
  BuildingTemplates::NameLayers();
  Managers();
  engine::Transform* cameraContainer = nullptr;
  engine::TouchCamera* drag = CameraRig(cameraContainer);
  Board();

  engine::RectTransform* canvas = UIKit::ScreenCanvas("BuilderCanvas", 0);
  BuilderScreens::Build(*canvas->gameObject()->AddComponent<BuilderUIManager>(), canvas);
  GameObject::Create("BuilderOfflineManager")->AddComponent<BuilderOfflineManager>();

  GameObject* driver = GameObject::Create("BuilderManager");
  // The line renderer shares the driver object and is in place before the BuilderManager is added.
  auto* edge = driver->AddComponent<engine::LineRenderer>();
  edge->SetWidth(0.3f);
  auto* builder = driver->AddComponent<BuilderManager>();
  builder->references.BuildingsPrefabs = BuildingTemplates::Build();
  builder->references.CameraContainer = cameraContainer;
  builder->references.IngameUpgradeIndicator = BuildingTemplates::UpgradeIndicator();
  builder->references.CameraDrag = drag;
}

}  // namespace brelmoss
