/*
 * Puts the home scene together in code: managers first, then the camera rig, the world map and
 * three canvases of screens, all tied to one HomeManager through its references. Build runs the
 * steps in dependency order: the map needs the camera, and the screen builders fill references
 * that later steps read. The chip, map pool and offline managers are looked up before they are
 * made, so a later home scene reuses them.
 */
#include "game/scenes/home/HomeScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchCamera.h"
#include "engine/io/PrefabRef.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PhysicsRaycaster.h"
#include "engine/ui/widgets/Button.h"
#include "game/app/App.h"
#include "game/app/UIMenu.h"
#include "game/data/LoginChecker.h"
#include "game/data/NakamaLogin.h"
#include "game/home/ChipManager.h"
#include "game/home/HomeCamera.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUIMain.h"
#include "game/home/HomeWorldMap.h"
#include "game/home/LoadingManager.h"
#include "game/home/MapPoolManager.h"
#include "game/home/OfflineManager.h"
#include "game/home/WorldManager.h"
#include "game/scenes/ChestService.h"
#include "game/scenes/MetaManagers.h"
#include "game/scenes/home/HomeMapMeshes.h"
#include "game/scenes/home/HomeScreens.h"
#include "game/scenes/prefabs/HomePrefabs.h"
#include "game/scenes/shop/OldShopPanel.h"
#include "game/scenes/tools/DevToolPanels.h"
#include "game/scenes/ui/SceneBar.h"
#include "game/scenes/ui/UIKit.h"

namespace brelmoss {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// The camera rig stands this high; the camera itself a little above it, looking down at the tiles
// 90 units ahead.
constexpr float RigHeight = 60.0f;
constexpr float CameraLift = 10.0f;
// From y = 60 + 10 = 70 this tilt meets the ground at 70 / tan(38 degrees), about 89.6 units
// ahead, so a change to either height or to the tilt moves the spot looked at.
constexpr float CameraTilt = 38.0f;

// The managers that survive scene loads are made once, by the first home scene.
void PersistentManagers() {
  if (!ChipManager::Instance()) GameObject::Create("ChipManager")->AddComponent<ChipManager>();
  // The meshes are built only when there is no pool yet, which spares later home scenes the work.
  // They are assigned after AddComponent returns, so MapPoolManager cannot count on them while it
  // is being added.
  if (!MapPoolManager::Instance())
    GameObject::Create("MapPoolManager")->AddComponent<MapPoolManager>()->references.MapMeshes = HomeMapMeshes::BuildAll();
  if (!OfflineManager::Instance()) GameObject::Create("OfflineManager")->AddComponent<OfflineManager>();
  ChestService::Add();
  HomeScreens::AchievementBanner();
}

// There is no instance check here, so each Build that gets this far creates another WorldManager
// and EventSystem.
void SceneManagers() {
  MetaManagers::Add();
  GameObject::Create("WorldManager")->AddComponent<WorldManager>();
  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

// Splits the camera in two: the rig carries HomeCamera and the camera is its child, held through
// cameraTransform, so moving the rig carries the camera along.
HomeCamera* CameraRig() {
  GameObject* rig = GameObject::Create("Camera Rig");
  rig->transform()->SetPosition({0.0f, RigHeight, 0.0f});
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetParent(rig->transform(), false);
  // These are offsets from the rig, so they are set after the parenting: the camera starts
  // Distance behind the rig and 10 above it.
  cameraObject->transform()->SetLocalPosition({0.0f, CameraLift, -HomeCamera::Distance});
  cameraObject->transform()->SetLocalEulerAngles({CameraTilt, 0.0f, 0.0f});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(WebColor(0x7EC8E3));
  camera->SetFarClipPlane(1000.0f);
  cameraObject->AddComponent<engine::PhysicsRaycaster>();
  auto* drag = cameraObject->AddComponent<engine::TouchCamera>();
  drag->SetZoom(false);

  auto* homeCamera = rig->AddComponent<HomeCamera>();
  homeCamera->references.cameraTransform = cameraObject->transform();
  // Both limits are centred on the starting z of -Distance, which leaves 60 units each way. As all
  // three derive from Distance, changing it moves the start and the limits together.
  homeCamera->references.minCameraPosition = {0.0f, 0.0f, -HomeCamera::Distance - 60.0f};
  homeCamera->references.maxCameraPosition = {0.0f, 0.0f, -HomeCamera::Distance + 60.0f};
  return homeCamera;
}

// A bank of white cloud balls that covers the first locked world.
engine::Transform* CloudWall() {
  GameObject* wall = GameObject::Create("Right Clouds");
  // The offsets are local to the wall. Along z they run from -40 to 80 in steps of 20, half the
  // depth scale of 40 that each ball gets, while x and y stray by at most 8.
  const Vector3 puffs[] = {{0, 0, 0}, {6, 4, 20}, {-4, -6, 40}, {8, -2, -20}, {0, 8, 60}, {-6, 2, 80}, {4, -4, -40}};
  for (const Vector3& puff : puffs) {
    GameObject* cloud = engine::CreatePrimitive(engine::PrimitiveType::Sphere);
    cloud->SetName("Cloud");
    cloud->transform()->SetParent(wall->transform(), false);
    cloud->transform()->SetLocalPosition(puff);
    cloud->transform()->SetLocalScale({40.0f, 30.0f, 40.0f});
    cloud->GetComponent<engine::MeshRenderer>()->material()->SetColor(Color(0.97f, 0.98f, 1.0f, 1.0f));
  }
  // Handing back the parent lets the map move the whole bank through one transform.
  return wall->transform();
}

HomeWorldMap* WorldMap(HomeCamera* camera) {
  auto* map = GameObject::Create("HomeWorldMap")->AddComponent<HomeWorldMap>();
  map->references.worldPrefab = engine::PrefabRef(HomePrefabs::World);
  map->references.pendingColor.mainColor = WebColor(0xF4F1EA);
  map->references.pendingColor.shadowColor = WebColor(0xC9C2B2);
  map->references.nextMapColor.mainColor = WebColor(0x9AA5B1);
  map->references.nextMapColor.shadowColor = WebColor(0x66707C);
  map->references.rightClouds = CloudWall();
  map->references.camera = camera;
  return map;
}

}  // namespace

// With `loginCheck` on and no NakamaLogin yet, this call adds just the LoginChecker. When a
// NakamaLogin exists the checker is still added, and the build goes on.
void HomeScene::Build(bool oldVersion, bool loginCheck) {
  if (loginCheck) {
    GameObject::Create("LoginChecker")->AddComponent<LoginChecker>();
    // A cold start leaves for the login at once: the contents need the player data it brings.
    if (!SingletonMB<NakamaLogin>::Instance()) return;
  }
  PersistentManagers();
  SceneManagers();

  auto* home = GameObject::Create("HomeManager")->AddComponent<HomeManager>();
  HomeCamera* camera = CameraRig();
  home->references.camera = camera;
  home->references.worldMap = WorldMap(camera);

  auto* waitingRoom = GameObject::Create("LoadingManager")->AddComponent<LoadingManager>();
  waitingRoom->references.HomeLoadingNicknamePrefab = engine::PrefabRef(HomePrefabs::LoadingNickname);

  engine::RectTransform* canvas = UIKit::ScreenCanvas("MainCanvas", 0);
  home->references.MainCanvas = canvas->gameObject();
  HomeScreens::Menu(*home, canvas, oldVersion);
  HomeScreens::LootboxBar(*home, canvas, oldVersion);
  DevToolPanels::Home(canvas, oldVersion);
  if (!oldVersion) {
    GameObject* bar = SceneBar(canvas);
    home->references.Menu = bar;
    // The menu's Shop button leads where the bar's shop tab does.
    engine::RectTransform* shop = home->references.mainUi->references.buttonShopContainer.get();
    // The shop button is optional: a missing container, or one without a Button, skips the wiring.
    // mainUi itself has to be set by now, so Menu must run before this block.
    if (auto* button = shop ? shop->gameObject()->GetComponent<engine::Button>() : nullptr)
      button->onClick.AddPersistentListener(bar->GetComponent<UIMenu>(), &UIMenu::LoadShop);
  }
  engine::RectTransform* popups = UIKit::ScreenCanvas("PopupCanvas", 10);
  if (oldVersion) {
    HomeScreens::StartPanel(*home, popups);
    OldShopPanel::Build(*home, popups);
  } else {
    HomeScreens::Loadout(*home, popups);
  }
  HomeScreens::Collection(*home, popups, oldVersion);
  HomeScreens::Popups(*home, popups, oldVersion);
  if (oldVersion) HomeScreens::OldOpeningScreen(*home, popups);
  engine::RectTransform* overlays = UIKit::ScreenCanvas("OverlayCanvas", 50);
  HomeScreens::Overlays(*home, *waitingRoom, overlays);
}

}  // namespace brelmoss
