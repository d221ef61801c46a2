/*
 * Builds the models that a ball skin can show and registers each builder under its name. The
 * models are made of engine primitives, with Child attaching the smaller pieces in the model's own
 * space. Only pips and finger holes get a dark colour here; the main shapes keep the colour the
 * primitive comes with.
 */
#include "game/scenes/prefabs/BallSkinPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/MeshRenderer.h"
#include "game/home/DiceBallBehaviour.h"

namespace brelmoss {
namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

constexpr engine::Color kPip{0.12f, 0.12f, 0.14f, 1.0f};

GameObject* Child(GameObject* parent, PrimitiveType shape, const char* name, const Vector3& position,
                  const Vector3& scale) {
  GameObject* child = engine::CreatePrimitive(shape);
  child->SetName(name);
  child->transform()->SetParent(parent->transform(), false);
  child->transform()->SetLocalPosition(position);
  child->transform()->SetLocalScale(scale);
  return child;
}

GameObject* BuildPlain() {
  GameObject* model = engine::CreatePrimitive(PrimitiveType::Sphere);
  model->SetName(BallSkinPrefabs::Plain);
  return model;
}

// One pip on each face, so the tumbling shows.
GameObject* BuildDice() {
  GameObject* model = engine::CreatePrimitive(PrimitiveType::Cube);
  model->SetName(BallSkinPrefabs::Dice);
  // The pips below inherit this scale: a face centre at 0.5 lands at 0.4, and a pip 0.22 across
  // becomes 0.176. With half a pip standing out on both sides the die measures 0.976, just within
  // one unit.
  model->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
  const Vector3 faces[] = {{0.5f, 0.0f, 0.0f}, {-0.5f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f},
                           {0.0f, -0.5f, 0.0f}, {0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, -0.5f}};
  for (const Vector3& face : faces) {
    GameObject* pip = Child(model, PrimitiveType::Sphere, "Pip", face, {0.22f, 0.22f, 0.22f});
    pip->GetComponent<engine::MeshRenderer>()->material()->SetColor(kPip);
  }
  model->AddComponent<DiceBallBehaviour>();
  return model;
}

GameObject* BuildStar() {
  // The root is an empty object without a renderer of its own; both cubes are children, unlike the
  // other models, whose root is the main shape.
  GameObject* model = GameObject::Create(BallSkinPrefabs::Star);
  Child(model, PrimitiveType::Cube, "Point A", {}, {0.7f, 0.7f, 0.7f});
  GameObject* turned = Child(model, PrimitiveType::Cube, "Point B", {}, {0.7f, 0.7f, 0.7f});
  turned->transform()->SetLocalRotation(engine::Quaternion::Euler(45.0f, 45.0f, 0.0f));
  return model;
}

GameObject* BuildBowling() {
  GameObject* model = engine::CreatePrimitive(PrimitiveType::Sphere);
  model->SetName(BallSkinPrefabs::Bowling);
  // Each centre lies about 0.46 from the middle of a sphere of radius 0.5. With a radius of 0.07
  // the dark spheres break through the surface by about 0.03 and read as holes; moved much further
  // in, they would vanish inside the ball.
  const Vector3 holes[] = {{-0.12f, 0.38f, 0.24f}, {0.12f, 0.38f, 0.24f}, {0.0f, 0.22f, 0.40f}};
  for (const Vector3& hole : holes) {
    GameObject* finger = Child(model, PrimitiveType::Sphere, "Hole", hole, {0.14f, 0.14f, 0.14f});
    finger->GetComponent<engine::MeshRenderer>()->material()->SetColor(kPip);
  }
  return model;
}

}  // namespace

void BallSkinPrefabs::Register() {
  engine::Prefabs::Register(Plain, BuildPlain);
  engine::Prefabs::Register(Dice, BuildDice);
  engine::Prefabs::Register(Star, BuildStar);
  engine::Prefabs::Register(Bowling, BuildBowling);
}

}  // namespace brelmoss
