#include "game/scenes/EntryScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace brelmoss {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

void Shape(PrimitiveType type, const Vector3& position, const Vector3& scale, float turn, const Color& color) {
  GameObject* shape = engine::CreatePrimitive(type);
  shape->transform()->SetPosition(position);
  shape->transform()->SetLocalScale(scale);
  shape->transform()->SetEulerAngles({0.0f, turn, 0.0f});
  shape->GetComponent<engine::MeshRenderer>()->material()->SetColor(color);
}

}  // namespace

void EntryScene::Build() {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition({0.0f, 9.0f, -12.0f});
  cameraObject->transform()->LookAt(Vector3(0.0f, 0.5f, 0.0f));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.55f, 0.78f, 0.93f, 1.0f));

  Shape(PrimitiveType::Plane, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.0f, Color(0.45f, 0.7f, 0.35f, 1.0f));
  Shape(PrimitiveType::Cube, {-2.5f, 0.75f, 0.0f}, {1.5f, 1.5f, 1.5f}, 35.0f, Color(0.95f, 0.35f, 0.3f, 1.0f));
  Shape(PrimitiveType::Cylinder, {0.0f, 1.0f, 1.5f}, {1.2f, 1.0f, 1.2f}, 0.0f, Color(0.3f, 0.5f, 0.95f, 1.0f));
  Shape(PrimitiveType::Sphere, {2.5f, 0.75f, 0.0f}, {1.5f, 1.5f, 1.5f}, 0.0f, Color(1.0f, 0.85f, 0.25f, 1.0f));

  GameObject* title = GameObject::Create("Title");
  title->transform()->SetPosition({0.0f, 5.0f, 0.0f});
  title->transform()->SetRotation(cameraObject->transform()->rotation());
  auto* text = title->AddComponent<engine::TextMesh>();
  text->SetText("Brelmoss");
  text->SetFontSize(40);
  text->SetCharacterSize(0.12f);
  text->SetAnchor(engine::TextAnchor::MiddleCenter);
  text->SetAlignment(engine::TextAlignment::Center);
  text->SetColor(Color::white);

  GameObject* fountain = GameObject::Create("Fountain");
  fountain->transform()->SetPosition({0.0f, 2.5f, 1.5f});
  auto* particles = fountain->AddComponent<engine::ParticleSystem>();
  particles->main().startSpeed = 2.0f;
  particles->main().startLifetime = 1.5f;
  particles->main().startSize = 0.2f;
  particles->main().startColor = Color(1.0f, 1.0f, 1.0f, 0.9f);
  particles->emission().rateOverTime = 40.0f;
}

}  // namespace brelmoss
