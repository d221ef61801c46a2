#include "game/scenes/ContentScenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/data/LoginChecker.h"
#include "game/scenes/builder/BuilderScene.h"
#include "game/scenes/home/HomeScene.h"

namespace brelmoss {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

void Shape(PrimitiveType type, const Vector3& position, const Vector3& scale, const Color& color) {
  GameObject* shape = engine::CreatePrimitive(type);
  shape->transform()->SetPosition(position);
  shape->transform()->SetLocalScale(scale);
  shape->transform()->SetEulerAngles({0.0f, 35.0f, 0.0f});
  shape->GetComponent<engine::MeshRenderer>()->material()->SetColor(color);
}

// Until the scene has its contents: a camera over a few lit shapes and the scene's name, so a run
// that ends there shows where it went.
void PlaceholderView(const std::string& sceneName) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition({0.0f, 9.0f, -12.0f});
  cameraObject->transform()->LookAt(Vector3(0.0f, 0.5f, 0.0f));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.55f, 0.78f, 0.93f, 1.0f));

  Shape(PrimitiveType::Plane, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, Color(0.45f, 0.7f, 0.35f, 1.0f));
  Shape(PrimitiveType::Cube, {-2.5f, 0.75f, 0.0f}, {1.5f, 1.5f, 1.5f}, Color(0.95f, 0.35f, 0.3f, 1.0f));
  Shape(PrimitiveType::Cylinder, {0.0f, 1.0f, 1.5f}, {1.2f, 1.0f, 1.2f}, Color(0.3f, 0.5f, 0.95f, 1.0f));
  Shape(PrimitiveType::Sphere, {2.5f, 0.75f, 0.0f}, {1.5f, 1.5f, 1.5f}, Color(1.0f, 0.85f, 0.25f, 1.0f));

  GameObject* title = GameObject::Create("Title");
  title->transform()->SetPosition({0.0f, 4.0f, 0.0f});
  title->transform()->SetRotation(cameraObject->transform()->rotation());
  auto* text = title->AddComponent<engine::TextMesh>();
  text->SetText(sceneName);
  text->SetFontSize(40);
  text->SetCharacterSize(0.05f);
  text->SetAnchor(engine::TextAnchor::MiddleCenter);
  text->SetAlignment(engine::TextAlignment::Center);
  text->SetColor(Color::white);
}

template <class Checker>
void Build(const char* sceneName) {
  GameObject::Create("LoginChecker")->AddComponent<Checker>();
  PlaceholderView(sceneName);
}

}  // namespace

void ContentScenes::BuildHome() { HomeScene::Build(true); }

void ContentScenes::BuildHomeNew() { HomeScene::Build(false); }

void ContentScenes::BuildBuilder() { BuilderScene::Build(); }

void ContentScenes::BuildShop() { Build<LoginCheckerDebug2>(Shop); }

}  // namespace brelmoss
