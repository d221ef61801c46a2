// The templates of the ball kinds that act by how they move, convert and touch. The body keeps the
// main ball's shape; each kind adds a marking that reads from the match camera by its shape (the
// owner's colour is on the trail, and on the body of the main and converting balls only).
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "game/match/balls/ArmoredBall.h"
#include "game/match/balls/FireBall.h"
#include "game/match/balls/GoldBall.h"
#include "game/match/balls/HealBall.h"
#include "game/match/balls/InvaderBall.h"
#include "game/match/balls/PoisonBall.h"
#include "game/match/balls/ProtectionBall.h"
#include "game/match/balls/SizeBall.h"
#include "game/match/balls/SpeedBall.h"
#include "game/scenes/prefabs/BallEffectPrefabs.h"
#include "game/scenes/prefabs/BallPrefabs.h"

namespace brelmoss {
namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using prefabs::Part;
using prefabs::RegisterKind;

const engine::Color kWhite(0.95f, 0.95f, 0.95f, 1.0f);
const engine::Color kDark(0.15f, 0.15f, 0.18f, 1.0f);
const engine::Color kGold(0.97f, 0.79f, 0.28f, 1.0f);
const engine::Color kSteel(0.6f, 0.63f, 0.68f, 1.0f);
const engine::Color kFlame(1.0f, 0.45f, 0.1f, 1.0f);
const engine::Color kPoison(0.45f, 0.8f, 0.1f, 1.0f);

}  // namespace

void BallPrefabs::RegisterMovers() {
  // Two swept fins behind the body.
  RegisterKind<brelmoss::SpeedBall>(SpeedBall, [](brelmoss::SpeedBall&, engine::Transform* model) {
    for (float side : {-1.0f, 1.0f}) {
      GameObject* fin = Part(PrimitiveType::Cube, "Fin", model, Vector3(side * 0.3f, 0.5f, -0.45f),
                             Vector3(0.06f, 0.35f, 0.5f), kWhite);
      fin->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, side * 20.0f, 0.0f));
    }
  });
  // A coin standing on top; it sparkles at each conversion.
  RegisterKind<brelmoss::GoldBall>(GoldBall, [](brelmoss::GoldBall& ball, engine::Transform* model) {
    GameObject* coin = Part(PrimitiveType::Cylinder, "Coin", model, Vector3(0.0f, 1.0f, 0.0f),
                            Vector3(0.5f, 0.04f, 0.5f), kGold);
    coin->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    GameObject* sparkle = BallEffectPrefabs::Attached("Sparkle", model, 10, kGold);
    ball.particleObject = sparkle->GetComponent<engine::ParticleSystem>();
  });
  // A white cross on top.
  RegisterKind<brelmoss::HealBall>(HealBall, [](brelmoss::HealBall& ball, engine::Transform* model) {
    Part(PrimitiveType::Cube, "Cross", model, Vector3(0.0f, 0.9f, 0.0f), Vector3(0.6f, 0.15f, 0.18f), kWhite);
    Part(PrimitiveType::Cube, "Cross", model, Vector3(0.0f, 0.9f, 0.0f), Vector3(0.18f, 0.15f, 0.6f), kWhite);
    ball.particleObject = engine::PrefabRef(BallEffectPrefabs::HealBurst);
  });
  // A steel belt round the middle and a cap.
  RegisterKind<brelmoss::ArmoredBall>(ArmoredBall, [](brelmoss::ArmoredBall& ball, engine::Transform* model) {
    Part(PrimitiveType::Cylinder, "Belt", model, Vector3(0.0f, 0.4f, 0.0f), Vector3(0.95f, 0.12f, 0.95f), kSteel);
    Part(PrimitiveType::Cylinder, "Cap", model, Vector3(0.0f, 0.8f, 0.0f), Vector3(0.45f, 0.08f, 0.45f), kSteel);
    GameObject* hit = BallEffectPrefabs::Attached("Hit", model, 12, kSteel);
    ball.hitParticle = hit->GetComponent<engine::ParticleSystem>();
  });
  // A flat ring round the body, grown with the ball.
  RegisterKind<brelmoss::SizeBall>(SizeBall, [](brelmoss::SizeBall& ball, engine::Transform* model) {
    GameObject* halo = GameObject::Create("Halo");
    halo->transform()->SetParent(ball.transform(), false);
    Part(PrimitiveType::Cylinder, "Ring", halo->transform(), Vector3(0.0f, 0.05f, 0.0f), Vector3(1.2f, 0.03f, 1.2f), kDark);
    Part(PrimitiveType::Cube, "Notch", model, Vector3(0.0f, 0.85f, 0.0f), Vector3(0.25f, 0.25f, 0.25f), kDark);
    ball.particleTransform = halo->transform();
  });
  // A flame rising from the body; it shrinks as the ball burns down.
  RegisterKind<brelmoss::FireBall>(FireBall, [](brelmoss::FireBall& ball, engine::Transform* model) {
    GameObject* flame = GameObject::Create("Flame");
    flame->transform()->SetParent(model, false);
    Part(PrimitiveType::Sphere, "Tongue", flame->transform(), Vector3(0.0f, 0.75f, 0.0f), Vector3(0.45f, 0.7f, 0.45f), kFlame);
    Part(PrimitiveType::Sphere, "Tip", flame->transform(), Vector3(0.0f, 1.15f, 0.0f), Vector3(0.2f, 0.35f, 0.2f), kGold);
    ball.container = flame->transform();
  });
  // A shield plate in front.
  RegisterKind<brelmoss::ProtectionBall>(ProtectionBall, [](brelmoss::ProtectionBall&, engine::Transform* model) {
    Part(PrimitiveType::Cube, "Shield", model, Vector3(0.0f, 0.45f, 0.45f), Vector3(0.7f, 0.8f, 0.1f), kSteel);
    Part(PrimitiveType::Cube, "Boss", model, Vector3(0.0f, 0.45f, 0.52f), Vector3(0.2f, 0.2f, 0.06f), kDark);
  });
  // Three bubbles on top.
  RegisterKind<brelmoss::PoisonBall>(PoisonBall, [](brelmoss::PoisonBall& ball, engine::Transform* model) {
    Part(PrimitiveType::Sphere, "Bubble", model, Vector3(-0.15f, 0.85f, 0.0f), Vector3::one * 0.25f, kPoison);
    Part(PrimitiveType::Sphere, "Bubble", model, Vector3(0.15f, 0.9f, 0.05f), Vector3::one * 0.2f, kPoison);
    Part(PrimitiveType::Sphere, "Bubble", model, Vector3(0.0f, 1.1f, -0.05f), Vector3::one * 0.15f, kPoison);
    ball.ExplosionFX = engine::PrefabRef(BallEffectPrefabs::PoisonBurst);
  });
  // Three small balls round the middle: what it splits into.
  RegisterKind<brelmoss::InvaderBall>(InvaderBall, [](brelmoss::InvaderBall&, engine::Transform* model) {
    for (float angle : {0.0f, 120.0f, 240.0f}) {
      GameObject* pod = GameObject::Create("Pod");
      pod->transform()->SetParent(model, false);
      pod->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, angle, 0.0f));
      Part(PrimitiveType::Sphere, "Seed", pod->transform(), Vector3(0.0f, 0.4f, 0.45f), Vector3::one * 0.3f, kWhite);
    }
  });
}

}  // namespace brelmoss
