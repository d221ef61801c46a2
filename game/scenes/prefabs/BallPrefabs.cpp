/*
 * Builds the common form of the ball templates and starts their registration. BallRoot makes the
 * tagged trigger object, a Ball component is added to it, and DressBall hangs the visible parts
 * below it and stores them in the ball's references. RegisterKind in the header runs these in that
 * order and then hands the model container to the kind's own marking code, which adds further
 * pieces through Part.
 */
#include "game/scenes/prefabs/BallPrefabs.h"

#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/TrailRenderer.h"
#include "game/match/balls/ClassicBall.h"
#include "game/scenes/prefabs/BallEffectPrefabs.h"

namespace brelmoss::prefabs {

namespace {

// The body's diameter; the collider matches it.
constexpr float kBodySize = 0.8f;
const engine::Color kArrowColor(1.0f, 1.0f, 1.0f, 0.9f);

}  // namespace

engine::GameObject* Part(engine::PrimitiveType shape, const char* name, engine::Transform* parent,
                         const engine::Vector3& position, const engine::Vector3& scale) {
  engine::GameObject* part = engine::CreatePrimitive(shape);
  part->SetName(name);
  // With false the part keeps its local values under the new parent, so position and scale are
  // read in the parent's space.
  part->transform()->SetParent(parent, false);
  part->transform()->SetLocalPosition(position);
  part->transform()->SetLocalScale(scale);
  return part;
}

engine::GameObject* Part(engine::PrimitiveType shape, const char* name, engine::Transform* parent,
                         const engine::Vector3& position, const engine::Vector3& scale, const engine::Color& color) {
  engine::GameObject* part = Part(shape, name, parent, position, scale);
  part->GetComponent<engine::MeshRenderer>()->material()->SetColor(color);
  return part;
}

engine::GameObject* BallRoot(const std::string& name) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->SetTag("Ball");
  auto* collider = root->AddComponent<engine::SphereCollider>();
  collider->SetIsTrigger(true);
  collider->SetRadius(kBodySize * 0.5f);
  // Raised by its radius, the sphere rests on the root's origin: radius 0.4 and centre height 0.4
  // span heights 0 to 0.8, the same as the body.
  collider->SetCenter(engine::Vector3(0.0f, kBodySize * 0.5f, 0.0f));
  return root;
}

void DressBall(engine::GameObject& root, Ball& ball) {
  engine::GameObject* model = engine::GameObject::Create("Model");
  model->transform()->SetParent(root.transform(), false);
  engine::GameObject* body = Part(engine::PrimitiveType::Sphere, "Body", model->transform(),
                                  engine::Vector3(0.0f, kBodySize * 0.5f, 0.0f), engine::Vector3::one * kBodySize);
  // A match shows up to a thousand balls a few pixels across: the coarse sphere still reads round.
  body->GetComponent<engine::MeshFilter>()->SetSharedMesh(engine::CoarseSphereMesh());

  // A flat pointer lying ahead of the ball along its travel; its length is scaled by the force
  // of an aimed launch.
  engine::GameObject* arrow = engine::GameObject::Create("Aim Arrow");
  arrow->transform()->SetParent(model->transform(), false);
  // Centred at 1.0 and 1.2 long, the shaft runs from 0.4, the body's radius, to 1.6 ahead.
  engine::GameObject* shaft = Part(engine::PrimitiveType::Cube, "Shaft", arrow->transform(),
                                   engine::Vector3(0.0f, 0.05f, 1.0f), engine::Vector3(0.15f, 0.05f, 1.2f));
  shaft->GetComponent<engine::MeshRenderer>()->material()->SetColor(kArrowColor);
  engine::GameObject* head = Part(engine::PrimitiveType::Cube, "Head", arrow->transform(),
                                  engine::Vector3(0.0f, 0.05f, 1.7f), engine::Vector3(0.35f, 0.05f, 0.35f));
  // Turned by 45 degrees, the square points a corner forward. Its half diagonal is about 0.25, so
  // it reaches from 1.45 to 1.95 and overlaps the shaft's end.
  head->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 45.0f, 0.0f));
  head->GetComponent<engine::MeshRenderer>()->material()->SetColor(kArrowColor);
  arrow->SetActive(false);

  auto* trail = root.AddComponent<engine::TrailRenderer>();
  trail->SetTime(0.4f);
  trail->SetStartWidth(kBodySize * 0.6f);
  trail->SetEndWidth(0.0f);

  // Only the body's renderer is listed; the arrow keeps its own colour, and markings added later
  // stay out unless their kind lists them.
  ball.references.renderer.emplace_back(body->GetComponent<engine::MeshRenderer>());
  // RegisterKind reads this container straight after DressBall returns, so it must be set here.
  ball.references.rendererContainer = model->transform();
  ball.references.AimArrow = arrow;
  ball.references.Trail = trail;
}

}  // namespace brelmoss::prefabs

namespace brelmoss {

void BallPrefabs::Register() {
  BallEffectPrefabs::Register();
  // Inside this struct ClassicBall is the name constant, so the component type has to be written
  // brelmoss::ClassicBall.
  engine::Prefabs::Register(ClassicBall, prefabs::BallPrefab<brelmoss::ClassicBall>(ClassicBall));
  RegisterMovers();
  RegisterBlasts();
  RegisterAreas();
}

}  // namespace brelmoss
