/*
 * Builds the login scenes in code: one template, BuildLogin, makes all three, and only the
 * controller type differs. It first creates the managers and the error popup, then the settings,
 * connection and migration objects, then the camera and the canvas. The controller comes last, and
 * its references are filled with the labels, transition, letters and ball template that the
 * helpers return. The backend is passed on by reference to NakamaPlayerData and NakamaLogin.
 */
#include "game/scenes/LoginScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PrefabRef.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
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
#include "game/scenes/shop/IAPOverlays.h"
#include "game/scenes/ui/UIKit.h"
#include "game/shop/PurchaseManager.h"

namespace brelmoss {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kTitle = "BRELMOSS";

// No check for existing managers is made here, so coming back to a login scene runs every line
// again and counts on the later copies removing themselves.
void PersistentManagers(platform::Backend& backend) {
  GameObject::Create("App")->AddComponent<App>();
  GameObject::Create("NakamaPlayerData")->AddComponent<NakamaPlayerData>(backend, PlayerStorageSettings::Packaged());
  GameObject::Create("ABTestManager")->AddComponent<ABTestManager>();
  GameObject::Create("DataManager")->AddComponent<DataManager>();
  IAPOverlays::Build();
  GameObject::Create("PurchaseManager")->AddComponent<PurchaseManager>();
}

// The popup of the login's connection failures: a shade, and a panel with the message and OK.
void NetworkErrorPopup() {
  RectTransform* canvas = UIKit::ScreenCanvas("UINetworkError", 100);
  // The component sits on the canvas object and not on the popup root, so it stays active while
  // the root below it is switched off.
  auto* popup = canvas->gameObject()->AddComponent<UINetworkError>();

  RectTransform* root = UIKit::Stretched("Popup", canvas);
  RectTransform* shade = UIKit::Stretched("Background", root);
  auto* background = shade->gameObject()->AddComponent<engine::Image>();
  background->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));

  RectTransform* panel = UIKit::Centered("Container", root, {0.0f, -400.0f}, {860.0f, 560.0f});
  UIKit::Panel(panel, UIKit::PanelCream);
  RectTransform* message =
      UIKit::Element("Message", panel, {0.0f, 0.35f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-80.0f, -40.0f});
  engine::Text* messageText = UIKit::Label(message, "", UIKit::BodySize, UIKit::DarkText);

  RectTransform* ok = UIKit::Element("OK", panel, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 120.0f}, {420.0f, 150.0f});
  engine::Button* button = UIKit::RoleButton(ok, UIKit::Role::Go, "OK");
  button->onClick.AddPersistentListener(popup, &UINetworkError::CALLBACK_BUTTON_Ok);

  // The values are matched by position, so their order must follow the fields of `references`.
  popup->references = {root->gameObject(), background, panel, messageText};
  root->gameObject()->SetActive(false);
}

// The panel that slides in from the right before the next scene loads.
UITransition* TransitionPanel(engine::Transform* canvas) {
  RectTransform* root = UIKit::Stretched("UITransition", canvas);
  auto* transition = root->gameObject()->AddComponent<UITransition>();
  RectTransform* panel = UIKit::Stretched("Container", root);
  panel->gameObject()->AddComponent<engine::Image>()->SetColor(Color(0.13f, 0.11f, 0.2f, 1.0f));
  transition->references.container = panel;
  // The container fills the screen at offset zero. The start offset lies one reference width to
  // the right, which puts the panel just past the edge when the canvas is as wide as the
  // reference. These are only the two ends of the slide; nothing moves here.
  transition->startPosition = Vector3(UIKit::ReferenceResolution.x, 0.0f, 0.0f);
  transition->endPosition = Vector3(0.0f, 0.0f, 0.0f);
  root->gameObject()->SetActive(false);
  return transition;
}

// The title's letters, lying on a line across the view, each with a body to hop.
std::vector<engine::Ref<engine::Rigidbody>> TitleLetters() {
  std::vector<engine::Ref<engine::Rigidbody>> letters;
  const std::string title = kTitle;
  for (std::size_t i = 0; i < title.size(); ++i) {
    // Repeated letters give repeated names, here two objects called "Letter S", so a name does not
    // identify a letter; the order of the returned list does.
    GameObject* letter = GameObject::Create(std::string("Letter ") + title[i]);
    // Centres the eight letters on x = 0: 3.5 is half of the last index, so the first stands at
    // -3.5 * 1.6 = -5.6 and the last at 5.6. A title of another length needs another offset.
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

// Controller must have a `references` member with the status labels, version label, transition,
// letter bodies and ball template, or the template does not compile for it. The managers and the
// connection object are created ahead of the controller, so they are in the scene when it is
// added.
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
  // The view is aimed at height 6 on z = 0, the row where TitleLetters places the letters, which
  // keeps the title in the middle. Change the two together.
  cameraObject->transform()->LookAt(Vector3(0.0f, 6.0f, 0.0f));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.36f, 0.55f, 0.86f, 1.0f));

  RectTransform* canvas = UIKit::ScreenCanvas("Canvas", 0);
  // The controller takes a list of status labels; this scene gives it one.
  std::vector<engine::Ref<engine::Text>> status;
  status.emplace_back(UIKit::WhiteLabel(
      UIKit::Element("Status", canvas, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 260.0f}, {800.0f, 120.0f}), "Loading",
      UIKit::TitleSize));
  engine::Text* version =
      UIKit::WhiteLabel(UIKit::Element("Version", canvas, {1.0f, 0.0f}, {1.0f, 0.0f}, {-160.0f, 80.0f}, {240.0f, 60.0f}),
                        "", UIKit::SmallSize);

  // The references are set only after AddComponent returns, so a controller cannot use them while
  // it is being added.
  auto* login = GameObject::Create("LoginManager")->AddComponent<Controller>();
  login->references.loginStatusText = status;
  login->references.versionText = version;
  // The transition joins the canvas after the status and version labels, as its last child, so
  // that it can cover them when it slides in.
  login->references.transition = TransitionPanel(canvas);
  login->references.letterRigidbodies = TitleLetters();
  login->references.ballPrefab = BallTemplate();
}

}  // namespace

void LoginScene::Build(platform::Backend& backend) { BuildLogin<LoginManager>(backend); }

void LoginScene::BuildBuilder(platform::Backend& backend) { BuildLogin<LoginManagerDebug>(backend); }

void LoginScene::BuildShop(platform::Backend& backend) { BuildLogin<LoginManagerDebug2>(backend); }

}  // namespace brelmoss
