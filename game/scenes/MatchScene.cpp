/*
 * Assembles a match scene in code: camera rig, board, managers, screens and finally the
 * GameManager. Both match scenes use the same Build, which takes no argument, so the screen
 * variant comes from UIOldVersion(). The helpers create their own objects and fill their managers'
 * `references`; the one result carried between the steps is the UIManager, whose transitions are
 * handed to the GameManager.
 */
#include "game/scenes/MatchScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/TouchCamera.h"
#include "engine/io/PrefabRef.h"
#include "engine/render/Camera.h"
#include "game/data/LoginChecker.h"
#include "game/home/AchievementManager.h"
#include "game/home/AchievementNakamaStorage.h"
#include "game/home/SkinManager.h"
#include "game/home/WorldManager.h"
#include "game/match/BoardManager.h"
#include "game/match/CameraManager.h"
#include "game/match/GameManager.h"
#include "game/match/MatchHandOver.h"
#include "game/match/Player.h"
#include "game/match/ParticleManager.h"
#include "game/match/balls/BallManager.h"
#include "game/match/ui/UIManager.h"
#include "game/match/ui/UIVariant.h"
#include "game/scenes/match/MatchScreens.h"
#include "game/scenes/prefabs/BoardPrefabs.h"
#include "game/scenes/prefabs/EffectPrefabs.h"
#include "game/scenes/prefabs/PlayerPrefabs.h"
#include "game/scenes/tools/DevToolPanels.h"

namespace brelmoss {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// The camera sits behind and above the point it shows, looking down at the board.
const Vector3 kCameraOffset{0.0f, 24.0f, -15.0f};
// From 24 units up, a tilt of 57 degrees meets the ground 24 / tan 57 = 15.6 units ahead. With the
// camera 15 units back, the view centres about 0.6 beyond the container, so change offset and
// angle together.
const Vector3 kCameraAngles{57.0f, 0.0f, 0.0f};
const Color kSky(0.42f, 0.7f, 0.9f, 1.0f);

void CameraRig() {
  GameObject* container = GameObject::Create("CameraContainer");
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  // With the camera as a child, moving the container shifts the view while the camera's offset and
  // tilt stay the same.
  cameraObject->transform()->SetParent(container->transform(), false);
  cameraObject->transform()->SetLocalPosition(kCameraOffset);
  cameraObject->transform()->SetLocalEulerAngles(kCameraAngles);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(kSky);
  auto* manager = GameObject::Create("CameraManager")->AddComponent<CameraManager>();
  manager->references.cameraContainer = container->transform();
  manager->references.cameraTransform = cameraObject->transform();
  manager->references.CameraDrag = cameraObject->AddComponent<engine::TouchCamera>();
}

void Board() {
  GameObject* container = GameObject::Create("Board");
  auto* board = GameObject::Create("BoardManager")->AddComponent<BoardManager>();
  board->references.boardContainer = container->transform();
  BoardPrefabs::Assign(*board);
}

// The explosion templates stay switched off; the particle manager plays copies.
engine::ParticleSystem* Template(const char* prefab) {
  GameObject* object = engine::PrefabRef(prefab).Instantiate();
  if (!object) return nullptr;
  object->SetActive(false);
  // `true` includes inactive objects in the search, which is needed because the object was
  // switched off just above.
  return object->GetComponentInChildren<engine::ParticleSystem>(true);
}

void Managers() {
  GameObject::Create("BallManager")->AddComponent<BallManager>();
  auto* particles = GameObject::Create("ParticleManager")->AddComponent<ParticleManager>();
  particles->references.explosionParticle = Template(EffectPrefabs::Explosion);
  particles->references.towerExplosionParticle = Template(EffectPrefabs::TowerExplosion);
  GameObject::Create("SkinManager")->AddComponent<SkinManager>();
  GameObject::Create("WorldManager")->AddComponent<WorldManager>();
  GameObject* achievements = GameObject::Create("AchievementManager");
  auto* storage = achievements->AddComponent<AchievementNakamaStorage>();
  achievements->AddComponent<AchievementManager>()->SaveStorage = storage;
}

}  // namespace

// The contents are built whatever the login check finds; unlike the builder scene, there is no
// early return here.
void MatchScene::Build() {
  GameObject::Create("LoginChecker")->AddComponent<LoginChecker>();
  BuildContents();
}

void MatchScene::BuildContents() {
  // Comes first so that the opponents are prepared before the managers and screens are created.
  MatchHandOver::PrepareWhenMissing();
  CameraRig();
  Board();
  Managers();
  UIManager* ui = MatchScreens::Build(UIOldVersion());
  DevToolPanels::Match();
  auto* game = GameObject::Create("GameManager")->AddComponent<GameManager>();
  game->references.playerPrefab = engine::PrefabRef(PlayerPrefabs::Player);
  // MatchScreens::Build must have run by now, since both transitions are read from the UIManager
  // it returns.
  game->references.transitionIn = ui->TransitionIn;
  game->references.transitionOut = ui->TransitionOut;
}

}  // namespace brelmoss
