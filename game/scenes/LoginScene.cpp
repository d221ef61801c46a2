#include "game/scenes/LoginScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PrefabRef.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/widgets/Button.h"
#include "game/app/App.h"
#include "game/app/UINetworkError.h"
#include "game/app/UITransition.h"
#include "game/config/ABTestManager.h"
#include "game/config/DataManager.h"
#include "game/config/RemoteSettingsManager.h"
#include "game/data/LoginManager.h"
#include "game/data/Migration.h"
#include "game/data/NakamaLogin.h"
#include "game/data/NakamaPlayerData.h"
#include "game/scenes/prefabs/LoginPrefabs.h"
#include "game/shop/IAPManager.h"
#include "game/shop/PurchaseManager.h"

namespace brelmoss {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kTitle = "BRELMOSS";
const Vector2 kReferenceResolution{1080.0f, 1920.0f};

// A UI element under `parent`, anchored between anchorMin and anchorMax.
RectTransform* Element(const std::string& name, engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                       Vector2 position = {}, Vector2 size = {}) {
  GameObject* object = GameObject::Create<RectTransform>(name);
  auto* rect = static_cast<RectTransform*>(object->transform());
  rect->SetParent(parent, false);
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

RectTransform* Stretched(const std::string& name, engine::Transform* parent) {
  return Element(name, parent, {0.0f, 0.0f}, {1.0f, 1.0f});
}

engine::Text* Label(RectTransform* rect, const std::string& text, int fontSize, const Color& color) {
  auto* label = rect->gameObject()->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  return label;
}

// A screen-space canvas scaled to the portrait reference resolution.
RectTransform* ScreenCanvas(const std::string& name, int sortingOrder) {
  GameObject* object = GameObject::Create<RectTransform>(name);
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(sortingOrder);
  auto* scaler = object->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(kReferenceResolution);
  scaler->SetMatchWidthOrHeight(0.5f);
  object->AddComponent<engine::GraphicRaycaster>();
  return static_cast<RectTransform*>(object->transform());
}

void PersistentManagers(platform::Backend& backend) {
  GameObject::Create("App")->AddComponent<App>();
  GameObject::Create("NakamaPlayerData")->AddComponent<NakamaPlayerData>(backend, PlayerStorageSettings::Packaged());
  GameObject::Create("ABTestManager")->AddComponent<ABTestManager>();
  GameObject::Create("DataManager")->AddComponent<DataManager>();
  GameObject::Create("IAPManager")->AddComponent<IAPManager>();
  GameObject::Create("PurchaseManager")->AddComponent<PurchaseManager>();
}

// The popup of the login's connection failures: a shade, and a panel with the message and OK.
void NetworkErrorPopup() {
  RectTransform* canvas = ScreenCanvas("UINetworkError", 100);
  auto* popup = canvas->gameObject()->AddComponent<UINetworkError>();

  RectTransform* root = Stretched("Popup", canvas);
  RectTransform* shade = Stretched("Background", root);
  auto* background = shade->gameObject()->AddComponent<engine::Image>();
  background->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));

  RectTransform* panel = Element("Container", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -400.0f}, {860.0f, 560.0f});
  panel->gameObject()->AddComponent<engine::Image>()->SetColor(Color(0.98f, 0.96f, 0.9f, 1.0f));
  RectTransform* message = Element("Message", panel, {0.0f, 0.35f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-80.0f, -40.0f});
  engine::Text* messageText = Label(message, "", 44, Color(0.2f, 0.16f, 0.12f, 1.0f));

  RectTransform* ok = Element("OK", panel, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 110.0f}, {360.0f, 130.0f});
  ok->gameObject()->AddComponent<engine::Image>()->SetColor(Color(0.99f, 0.82f, 0.0f, 1.0f));
  auto* button = ok->gameObject()->AddComponent<engine::Button>();
  button->onClick.AddPersistentListener(popup, &UINetworkError::CALLBACK_BUTTON_Ok);
  Label(Stretched("Text", ok), "OK", 56, Color(0.2f, 0.16f, 0.12f, 1.0f));

  popup->references = {root->gameObject(), background, panel, messageText};
  root->gameObject()->SetActive(false);
}

// The panel that slides in from the right before the next scene loads.
UITransition* TransitionPanel(engine::Transform* canvas) {
  RectTransform* root = Stretched("UITransition", canvas);
  auto* transition = root->gameObject()->AddComponent<UITransition>();
  RectTransform* panel = Stretched("Container", root);
  panel->gameObject()->AddComponent<engine::Image>()->SetColor(Color(0.13f, 0.11f, 0.2f, 1.0f));
  transition->references.container = panel;
  transition->startPosition = Vector3(kReferenceResolution.x, 0.0f, 0.0f);
  transition->endPosition = Vector3(0.0f, 0.0f, 0.0f);
  root->gameObject()->SetActive(false);
  return transition;
}

// The title's letters, lying on a line across the view, each with a body to hop.
std::vector<engine::Ref<engine::Rigidbody>> TitleLetters() {
  std::vector<engine::Ref<engine::Rigidbody>> letters;
  const std::string title = kTitle;
  for (std::size_t i = 0; i < title.size(); ++i) {
    GameObject* letter = GameObject::Create(std::string("Letter ") + title[i]);
    letter->transform()->SetPosition({(static_cast<float>(i) - 3.5f) * 1.6f, 6.0f, 0.0f});
    auto* mesh = letter->AddComponent<engine::TextMesh>();
    mesh->SetText(std::string(1, title[i]));
    mesh->SetFontSize(60);
    mesh->SetCharacterSize(0.25f);
    mesh->SetAnchor(engine::TextAnchor::MiddleCenter);
    mesh->SetColor(Color(1.0f, 0.82f, 0.0f, 1.0f));
    // They hop and settle: no gravity, the drag takes their speed away.
    auto* body = letter->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetDrag(2.0f);
    letters.emplace_back(body);
  }
  return letters;
}

// The switched-off template of the balls that fall behind the title; without it the title has
// no falling balls.
engine::Rigidbody* BallTemplate() {
  GameObject* ball = engine::PrefabRef(LoginPrefabs::Ball).Instantiate();
  if (!ball) return nullptr;
  ball->SetActive(false);
  return ball->GetComponent<engine::Rigidbody>();
}

template <class Controller>
void BuildLogin(platform::Backend& backend) {
  PersistentManagers(backend);
  NetworkErrorPopup();
  GameObject::Create("RemoteSettingsManager")->AddComponent<RemoteSettingsManager>();
  GameObject::Create("NakamaLogin")->AddComponent<NakamaLogin>(backend);
  GameObject::Create("Migration")->AddComponent<Migration>();
  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition({0.0f, 10.0f, -30.0f});
  cameraObject->transform()->LookAt(Vector3(0.0f, 6.0f, 0.0f));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.36f, 0.55f, 0.86f, 1.0f));

  RectTransform* canvas = ScreenCanvas("Canvas", 0);
  std::vector<engine::Ref<engine::Text>> status;
  status.emplace_back(Label(Element("Status", canvas, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 260.0f}, {800.0f, 120.0f}),
                            "Loading", 64, Color::white));
  engine::Text* version = Label(
      Element("Version", canvas, {1.0f, 0.0f}, {1.0f, 0.0f}, {-120.0f, 60.0f}, {200.0f, 60.0f}), "", 32, Color::white);

  auto* login = GameObject::Create("LoginManager")->AddComponent<Controller>();
  login->references.loginStatusText = status;
  login->references.versionText = version;
  login->references.transition = TransitionPanel(canvas);
  login->references.letterRigidbodies = TitleLetters();
  login->references.ballPrefab = BallTemplate();
}

}  // namespace

void LoginScene::Build(platform::Backend& backend) { BuildLogin<LoginManager>(backend); }

void LoginScene::BuildBuilder(platform::Backend& backend) { BuildLogin<LoginManagerDebug>(backend); }

void LoginScene::BuildShop(platform::Backend& backend) { BuildLogin<LoginManagerDebug2>(backend); }

}  // namespace brelmoss
