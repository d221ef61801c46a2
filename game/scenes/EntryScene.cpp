/*
 * Puts together a small display scene in code: a camera, four coloured primitives, a canvas with a
 * title band, and a particle emitter. The primitives all go through Shape, which places and
 * colours them in world units. The canvas part is laid out in units of a 1080 by 1920 reference
 * screen instead, so moving the camera does not affect it.
 */
#include "game/scenes/EntryScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace brelmoss {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// `turn` is a rotation about the vertical axis in degrees; the other two angles stay zero, so the
// shapes remain upright. Setting the colour relies on CreatePrimitive having given the object a
// MeshRenderer.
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
  // LookAt comes after SetPosition because the direction is worked out from where the camera
  // stands at that moment.
  cameraObject->transform()->LookAt(Vector3(0.0f, 0.5f, 0.0f));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.55f, 0.78f, 0.93f, 1.0f));

  Shape(PrimitiveType::Plane, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.0f, Color(0.45f, 0.7f, 0.35f, 1.0f));
  // A cube of side 1.5 centred at 0.75 has its underside at 0, level with the plane; another size
  // needs half of it as the height.
  Shape(PrimitiveType::Cube, {-2.5f, 0.75f, 0.0f}, {1.5f, 1.5f, 1.5f}, 35.0f, Color(0.95f, 0.35f, 0.3f, 1.0f));
  Shape(PrimitiveType::Cylinder, {0.0f, 1.0f, 1.5f}, {1.2f, 1.0f, 1.2f}, 0.0f, Color(0.3f, 0.5f, 0.95f, 1.0f));
  Shape(PrimitiveType::Sphere, {2.5f, 0.75f, 0.0f}, {1.5f, 1.5f, 1.5f}, 0.0f, Color(1.0f, 0.85f, 0.25f, 1.0f));

  // A title band across the top of the screen, on a canvas that scales with it.
  GameObject* canvasObject = GameObject::Create<engine::RectTransform>("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080.0f, 1920.0f});
  scaler->SetMatchWidthOrHeight(0.5f);

  GameObject* band = GameObject::Create<engine::RectTransform>("Band");
  auto* bandRect = static_cast<engine::RectTransform*>(band->transform());
  bandRect->SetParent(canvasObject->transform(), false);
  bandRect->SetAnchorMin({0.0f, 1.0f});
  bandRect->SetAnchorMax({1.0f, 1.0f});
  bandRect->SetPivot({0.5f, 1.0f});
  bandRect->SetSizeDelta({0.0f, 260.0f});
  // The pivot is the band's top edge, so -120 leaves a gap of 120 units above it, and the band
  // covers 120 to 380 units from the top.
  bandRect->SetAnchoredPosition({0.0f, -120.0f});
  band->AddComponent<engine::Image>()->SetColor(Color(0.1f, 0.15f, 0.25f, 0.6f));

  GameObject* title = GameObject::Create<engine::RectTransform>("Title");
  auto* titleRect = static_cast<engine::RectTransform*>(title->transform());
  titleRect->SetParent(bandRect, false);
  titleRect->SetAnchorMin({0.0f, 0.0f});
  titleRect->SetAnchorMax({1.0f, 1.0f});
  titleRect->SetSizeDelta({0.0f, 0.0f});
  auto* text = title->AddComponent<engine::Text>();
  // The tag colours only the second half; the rest takes the white set below.
  text->SetText("Brel<color=#FED000>moss</color>");
  text->SetFontSize(120);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetColor(Color::white);

  GameObject* fountain = GameObject::Create("Fountain");
  fountain->transform()->SetPosition({0.0f, 2.5f, 1.5f});
  auto* particles = fountain->AddComponent<engine::ParticleSystem>();
  particles->main().startSpeed = 2.0f;
  particles->main().startLifetime = 1.5f;
  particles->main().startSize = 0.2f;
  particles->main().startColor = Color(1.0f, 1.0f, 1.0f, 0.9f);
  // At 40 particles a second, each living 1.5 seconds, about 60 are in the air at once.
  particles->emission().rateOverTime = 40.0f;
}

}  // namespace brelmoss
