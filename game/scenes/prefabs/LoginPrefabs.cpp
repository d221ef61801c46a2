/*
 * Builds the login ball from the engine's sphere primitive, colours it and gives it a Rigidbody,
 * so physics moves it without further code.
 */
#include "game/scenes/prefabs/LoginPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/MeshRenderer.h"

namespace brelmoss {
namespace {

engine::GameObject* BuildBall() {
  engine::GameObject* ball = engine::CreatePrimitive(engine::PrimitiveType::Sphere);
  // The object's own name is "Ball", while the template is looked up as "Login Ball"; a search by
  // object name and a prefab lookup need different strings.
  ball->SetName("Ball");
  ball->GetComponent<engine::MeshRenderer>()->material()->SetColor(engine::Color(0.95f, 0.35f, 0.3f, 1.0f));
  ball->AddComponent<engine::Rigidbody>();
  return ball;
}

}  // namespace

void LoginPrefabs::Register() { engine::Prefabs::Register(Ball, BuildBall); }

}  // namespace brelmoss
