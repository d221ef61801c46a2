#include "game/scenes/MatchScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/TouchCamera.h"
#include "engine/io/PrefabRef.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
#include "game/match/ui/UIMatchReadout.h"
#include "game/scenes/prefabs/BoardPrefabs.h"
#include "game/scenes/prefabs/EffectPrefabs.h"
#include "game/scenes/prefabs/PlayerPrefabs.h"
#include "game/scenes/tools/DevToolPanels.h"

namespace brelmoss {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

const Vector2 kReferenceResolution{1080.0f, 1920.0f};
// The camera sits behind and above the point it shows, looking down at the board.
const Vector3 kCameraOffset{0.0f, 24.0f, -15.0f};
const Vector3 kCameraAngles{57.0f, 0.0f, 0.0f};
const Color kSky(0.42f, 0.7f, 0.9f, 1.0f);

void CameraRig() {
  GameObject* container = GameObject::Create("CameraContainer");
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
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

RectTransform* Element(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject* object = GameObject::Create<RectTransform>(name);
  auto* rect = static_cast<RectTransform*>(object->transform());
  rect->SetParent(parent, false);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

engine::Text* Readout(RectTransform* rect, const char* text) {
  auto* label = rect->gameObject()->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(64);
  label->SetColor(Color::white);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  return label;
}

void HudCanvas() {
  GameObject* object = GameObject::Create<RectTransform>("HUD Canvas");
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  auto* scaler = object->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(kReferenceResolution);
  scaler->SetMatchWidthOrHeight(0.5f);
  object->AddComponent<engine::GraphicRaycaster>();
  auto* readout = object->AddComponent<UIMatchReadout>();
  readout->references.coinsText = Readout(Element("Coins", object->transform(), {0.25f, 1.0f}, {0.0f, -110.0f}, {420.0f, 110.0f}), "0");
  readout->references.timerText = Readout(Element("Timer", object->transform(), {0.75f, 1.0f}, {0.0f, -110.0f}, {420.0f, 110.0f}), "0:00");
}

}  // namespace

void MatchScene::Build() {
  GameObject::Create("LoginChecker")->AddComponent<LoginChecker>();
  BuildContents();
}

void MatchScene::BuildContents() {
  MatchHandOver::PrepareWhenMissing();
  CameraRig();
  Board();
  Managers();
  HudCanvas();
  DevToolPanels::Match();
  auto* game = GameObject::Create("GameManager")->AddComponent<GameManager>();
  game->references.playerPrefab = engine::PrefabRef(PlayerPrefabs::Player);
}

}  // namespace brelmoss
