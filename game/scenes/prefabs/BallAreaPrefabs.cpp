// The templates of the ball kinds that change an area, each marked by its shape.
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/balls/BlackHoleBall.h"
#include "game/match/balls/IceBall.h"
#include "game/match/balls/TerraformingBall.h"
#include "game/scenes/prefabs/BallEffectPrefabs.h"
#include "game/scenes/prefabs/BallPrefabs.h"
#include "game/scenes/ui/ShapeSprites.h"

namespace brelmoss {
namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using prefabs::Part;
using prefabs::RegisterKind;

const engine::Color kVoid(0.05f, 0.03f, 0.1f, 1.0f);
const engine::Color kIce(0.7f, 0.9f, 1.0f, 1.0f);
const engine::Color kEarth(0.55f, 0.4f, 0.25f, 1.0f);
const engine::Color kGrass(0.4f, 0.7f, 0.3f, 1.0f);

}  // namespace

void BallPrefabs::RegisterAreas() {
  // A black core lying in a flat disc in the owner's colour, grown with each catch.
  RegisterKind<brelmoss::BlackHoleBall>(BlackHoleBall, [](brelmoss::BlackHoleBall& ball, engine::Transform* model) {
    for (const auto& body : ball.references.renderer) body->material()->SetColor(kVoid);
    GameObject* disc = GameObject::Create("Rings");
    disc->transform()->SetParent(ball.transform(), false);
    GameObject* ring = GameObject::Create("Ring");
    ring->transform()->SetParent(disc->transform(), false);
    ring->transform()->SetLocalPosition(Vector3(0.0f, 0.05f, 0.0f));
    ring->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    ring->transform()->SetLocalScale(Vector3::one * 0.6f);
    auto* sprite = ring->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(ShapeSprites::Disc());
    ball.rings.emplace_back(sprite);
    ball.container = disc->transform();
    Part(PrimitiveType::Sphere, "Eye", model, Vector3(0.0f, 0.85f, 0.0f), Vector3::one * 0.2f, kVoid);
  });
  // Ice crystals sticking out of the body; it leaves the ice zone.
  RegisterKind<brelmoss::IceBall>(IceBall, [](brelmoss::IceBall& ball, engine::Transform* model) {
    for (float angle : {0.0f, 120.0f, 240.0f}) {
      GameObject* spike = Part(PrimitiveType::Cube, "Crystal", model, Vector3(0.0f, 0.75f, 0.0f), Vector3(0.14f, 0.5f, 0.14f), kIce);
      spike->transform()->SetLocalRotation(engine::Quaternion::Euler(25.0f, angle, 0.0f));
    }
    ball.IceZone = engine::PrefabRef(BallEffectPrefabs::IceZone);
  });
  // Earth blocks stacked on the body, one more per level.
  RegisterKind<brelmoss::TerraformingBall>(TerraformingBall, [](brelmoss::TerraformingBall& ball, engine::Transform* model) {
    Part(PrimitiveType::Cube, "Turf", model, Vector3(0.0f, 0.8f, 0.0f), Vector3(0.5f, 0.12f, 0.5f), kGrass);
    for (int block = 0; block < 3; ++block) {
      GameObject* earth = Part(PrimitiveType::Cube, "Block", model, Vector3(0.0f, 0.98f + block * 0.2f, 0.0f),
                               Vector3::one * (0.36f - block * 0.08f), kEarth);
      earth->SetActive(false);
      ball.LevelBlocks.emplace_back(earth);
    }
    ball.container = model;
  });
}

}  // namespace brelmoss
