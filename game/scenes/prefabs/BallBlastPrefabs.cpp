// The templates of the ball kinds that act by explosions, each marked by its shape.
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "game/match/balls/BombBall.h"
#include "game/match/balls/BounceBall.h"
#include "game/match/balls/Bowlingball.h"
#include "game/match/balls/ConvertBall.h"
#include "game/match/balls/FragmentBombBall.h"
#include "game/match/balls/StormBall.h"
#include "game/scenes/prefabs/BallEffectPrefabs.h"
#include "game/scenes/prefabs/BallPrefabs.h"

namespace brelmoss {
namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using prefabs::Part;
using prefabs::RegisterKind;

const engine::Color kDark(0.15f, 0.15f, 0.18f, 1.0f);
const engine::Color kSpark(1.0f, 0.85f, 0.3f, 1.0f);
const engine::Color kBolt(1.0f, 0.95f, 0.45f, 1.0f);
const engine::Color kWhite(0.95f, 0.95f, 0.95f, 1.0f);
const engine::Color kSteel(0.6f, 0.63f, 0.68f, 1.0f);

// A dark bomb body with a fuse and its spark, below `parent`.
void Fuse(engine::Transform* parent) {
  Part(PrimitiveType::Cylinder, "Fuse", parent, Vector3(0.0f, 0.9f, 0.0f), Vector3(0.1f, 0.15f, 0.1f), kWhite);
  Part(PrimitiveType::Sphere, "Spark", parent, Vector3(0.0f, 1.08f, 0.0f), Vector3::one * 0.16f, kSpark);
}

void TintBody(Ball& ball, const engine::Color& color) {
  for (const auto& body : ball.references.renderer) {
    if (body) body->material()->SetColor(color);
  }
}

// The root with its collider and dressed body, and the kind's component; `mark` adds the marking.
}  // namespace

void BallPrefabs::RegisterBlasts() {
  // A zigzag bolt standing on top; it flashes at each strike.
  RegisterKind<brelmoss::StormBall>(StormBall, [](brelmoss::StormBall& ball, engine::Transform* model) {
    GameObject* upper = Part(PrimitiveType::Cube, "Bolt", model, Vector3(0.08f, 1.05f, 0.0f), Vector3(0.1f, 0.35f, 0.08f), kBolt);
    upper->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, -30.0f));
    GameObject* lower = Part(PrimitiveType::Cube, "Bolt", model, Vector3(-0.05f, 0.8f, 0.0f), Vector3(0.1f, 0.3f, 0.08f), kBolt);
    lower->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 30.0f));
    GameObject* flash = BallEffectPrefabs::Attached("Thunder", ball.transform(), 30, kBolt);
    ball.thunderParticles.emplace_back(flash->GetComponent<engine::ParticleSystem>());
  });
  // A black bomb with its fuse, grown with its blast.
  RegisterKind<brelmoss::BombBall>(BombBall, [](brelmoss::BombBall& ball, engine::Transform* model) {
    TintBody(ball, kDark);
    Fuse(model);
    ball.container = model;
    ball.explosionParticle = engine::PrefabRef(BallEffectPrefabs::BombExplosion);
  });
  // A black bomb with a fuse and four studs: the bombs it scatters.
  const auto fragment = [](brelmoss::FragmentBombBall& ball, engine::Transform* model) {
    TintBody(ball, kDark);
    Fuse(model);
    for (float angle : {45.0f, 135.0f, 225.0f, 315.0f}) {
      GameObject* stud = GameObject::Create("Stud");
      stud->transform()->SetParent(model, false);
      stud->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, angle, 0.0f));
      Part(PrimitiveType::Sphere, "Knob", stud->transform(), Vector3(0.0f, 0.4f, 0.4f), Vector3::one * 0.2f, kSteel);
    }
  };
  RegisterKind<brelmoss::FragmentBombBall>(FragmentBomb, fragment);
  // The same bomb at half size.
  RegisterKind<brelmoss::FragmentBombBall>(SmallBomb, [fragment](brelmoss::FragmentBombBall& ball, engine::Transform* model) {
    fragment(ball, model);
    ball.transform()->SetLocalScale(Vector3::one * 0.55f);
  });
  // A coiled spring on top.
  RegisterKind<brelmoss::BounceBall>(BounceBall, [](brelmoss::BounceBall& ball, engine::Transform* model) {
    for (int coil = 0; coil < 3; ++coil)
      Part(PrimitiveType::Cylinder, "Coil", model, Vector3(0.0f, 0.85f + coil * 0.12f, 0.0f), Vector3(0.4f, 0.03f, 0.4f), kSteel);
    GameObject* dust = BallEffectPrefabs::Attached("Dust", ball.transform(), 16, kWhite);
    ball.bounceParticle = dust->GetComponent<engine::ParticleSystem>();
  });
  // A flag on a pole: the ball claims what it meets. Its body takes the owner's colour.
  RegisterKind<brelmoss::ConvertBall>(ConvertBall, [](brelmoss::ConvertBall& ball, engine::Transform* model) {
    Part(PrimitiveType::Cylinder, "Pole", model, Vector3(0.0f, 1.05f, 0.0f), Vector3(0.05f, 0.35f, 0.05f), kWhite);
    Part(PrimitiveType::Cube, "Flag", model, Vector3(0.0f, 1.25f, 0.18f), Vector3(0.03f, 0.2f, 0.32f), kWhite);
    ball.container = model;
    ball.particle = engine::PrefabRef(BallEffectPrefabs::ConvertBlast);
  });
  // A big dark ball with three finger holes that roll with it.
  RegisterKind<brelmoss::Bowlingball>(BowlingBall, [](brelmoss::Bowlingball& ball, engine::Transform* model) {
    TintBody(ball, kDark);
    engine::Transform* body = ball.references.renderer.front()->transform();
    Part(PrimitiveType::Sphere, "Hole", body, Vector3(-0.13f, 0.45f, 0.1f), Vector3::one * 0.16f, kWhite);
    Part(PrimitiveType::Sphere, "Hole", body, Vector3(0.13f, 0.45f, 0.1f), Vector3::one * 0.16f, kWhite);
    Part(PrimitiveType::Sphere, "Hole", body, Vector3(0.0f, 0.46f, -0.12f), Vector3::one * 0.18f, kWhite);
    ball.BallTransform = body;
    ball.container = model;
  });
}

}  // namespace brelmoss
