/*
 * Builds the particle effects and the ice zone that balls use. Burst sets up a single puff of
 * particles and is shared by all the effects here, while each caller decides what happens
 * afterwards: one-off bursts destroy themselves, attached effects wait to be played, and the ice
 * zone outlives its puff. Register publishes the standalone ones by name; Attached builds its
 * effect directly under a ball.
 */
#include "game/scenes/prefabs/BallEffectPrefabs.h"

#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/balls/EffectZone.h"
#include "game/scenes/ui/ShapeSprites.h"

namespace brelmoss {
namespace {

using engine::GameObject;

const engine::Color kHealGreen(0.55f, 1.0f, 0.6f, 1.0f);
const engine::Color kPoisonGreen(0.45f, 0.8f, 0.1f, 1.0f);
const engine::Color kBlastOrange(1.0f, 0.55f, 0.15f, 1.0f);
const engine::Color kConvertWhite(0.95f, 0.95f, 1.0f, 1.0f);
// Partly transparent, so the ground shows through the frost.
const engine::Color kIceBlue(0.6f, 0.85f, 1.0f, 0.6f);

// The steady rate is zero and a single burst fires at time 0, so one play gives exactly
// `particles` particles. They live for `lifetime`, which may be longer than the 0.2 second
// duration. The system is returned so callers can add their own ending or start rule.
engine::ParticleSystem* Burst(GameObject& object, int particles, float lifetime, float speed, float size,
                              const engine::Color& color) {
  auto* system = object.AddComponent<engine::ParticleSystem>();
  system->main().duration = 0.2f;
  system->main().loop = false;
  system->main().startLifetime = lifetime;
  system->main().startSpeed = speed;
  system->main().startSize = size;
  system->main().startColor = color;
  system->emission().rateOverTime = 0.0f;
  system->emission().bursts = {{0.0f, particles}};
  return system;
}

// A one-off burst thrown upward that goes when it is spent.
GameObject* BuildBurst(const char* name, int particles, float speed, const engine::Color& color) {
  GameObject* root = GameObject::Create(name);
  root->transform()->SetRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
  // Particles live 0.8 seconds, so speed sets the reach: at speed 4 they travel about 3.2 units.
  // The stop action removes the whole object, so nobody has to clean it up.
  Burst(*root, particles, 0.8f, speed, 0.3f, color)->main().stopAction = engine::ParticleSystemStopAction::Destroy;
  return root;
}

// The zone's collider has radius 1, so a zone set to radius r reaches r units.
GameObject* BuildIceZone() {
  GameObject* root = GameObject::Create(BallEffectPrefabs::IceZone);
  root->SetTag("EffectZone");
  auto* collider = root->AddComponent<engine::SphereCollider>();
  collider->SetIsTrigger(true);
  collider->SetRadius(1.0f);
  GameObject* frost = GameObject::Create("Frost");
  frost->transform()->SetParent(root->transform(), false);
  frost->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.02f, 0.0f));
  // The sprite is turned to lie flat, and raised a little above so that it isn't level with the
  // ground.
  frost->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  auto* sprite = frost->AddComponent<engine::SpriteRenderer>();
  sprite->SetSprite(ShapeSprites::Disc());
  sprite->SetColor(kIceBlue);
  // No stop action is set here, unlike in BuildBurst: destroying the root when the puff ends would
  // take the zone with it.
  Burst(*root, 30, 1.0f, 2.0f, 0.25f, engine::Color(1, 1, 1, 1));
  root->AddComponent<EffectZone>();
  return root;
}

}  // namespace

// For effects that belong to a ball and are played again and again, such as the storm ball's
// thunder. It doesn't start by itself and has no destroying stop action, so it stays ready for the
// next play. Callers fetch the ParticleSystem from the returned object.
GameObject* BallEffectPrefabs::Attached(const char* name, engine::Transform* parent, int particles,
                                        const engine::Color& color) {
  GameObject* object = GameObject::Create(name);
  object->transform()->SetParent(parent, false);
  engine::ParticleSystem* system = Burst(*object, particles, 0.4f, 3.0f, 0.2f, color);
  system->main().playOnAwake = false;
  return object;
}

// The bursts differ only in count, speed and colour, so small lambdas supply these to BuildBurst;
// the ice zone's builder takes no arguments and is passed as it is.
void BallEffectPrefabs::Register() {
  engine::Prefabs::Register(HealBurst, [] { return BuildBurst(HealBurst, 24, 3.0f, kHealGreen); });
  engine::Prefabs::Register(PoisonBurst, [] { return BuildBurst(PoisonBurst, 20, 4.0f, kPoisonGreen); });
  engine::Prefabs::Register(BombExplosion, [] { return BuildBurst(BombExplosion, 40, 2.5f, kBlastOrange); });
  engine::Prefabs::Register(IceZone, BuildIceZone);
  engine::Prefabs::Register(ConvertBlast, [] { return BuildBurst(ConvertBlast, 30, 3.0f, kConvertWhite); });
}

}  // namespace brelmoss
