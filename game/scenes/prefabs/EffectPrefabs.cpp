/*
 * Builds the coin and the two explosions in code and registers a builder for each under its name
 * in engine::Prefabs. The coin is a root with its picture on a child, while both explosions come
 * from one function given a name, a particle count and a size.
 */
#include "game/scenes/prefabs/EffectPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/Coin.h"
#include "game/scenes/ui/ShapeSprites.h"

namespace brelmoss {
namespace {

using engine::GameObject;

// Gold of the coin counters.
constexpr engine::Color kCoinGold{0xF7 / 255.0f, 0xC9 / 255.0f, 0x48 / 255.0f, 1.0f};

GameObject* BuildCoin() {
  GameObject* root = GameObject::Create(EffectPrefabs::Coin);
  GameObject* picture = GameObject::Create("Picture");
  picture->transform()->SetParent(root->transform(), false);
  picture->transform()->SetLocalScale({0.6f, 0.6f, 0.6f});
  auto* renderer = picture->AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(ShapeSprites::Disc());
  renderer->SetColor(kCoinGold);
  // The component sits on the root and the picture on the child, so the renderer is handed over
  // here.
  root->AddComponent<Coin>()->CoinRenderer = renderer;
  return root;
}

// One burst thrown upward; the manager sets the start colour of each copy.
GameObject* BuildExplosion(const char* name, int particles, float size) {
  GameObject* root = GameObject::Create(name);
  root->transform()->SetRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
  auto* system = root->AddComponent<engine::ParticleSystem>();
  system->main().duration = 0.2f;
  system->main().loop = false;
  system->main().startLifetime = 0.6f;
  system->main().startSpeed = 6.0f;
  system->main().startSize = size;
  // With looping off, emission ends after 0.2 seconds and the particles live 0.6, so the object
  // goes about 0.6 seconds after it starts. A looping system would not stop and so would stay.
  system->main().stopAction = engine::ParticleSystemStopAction::Destroy;
  // No steady stream: the burst at time 0 gives the whole count, 16 for Explosion and 40 for
  // TowerExplosion.
  system->emission().rateOverTime = 0.0f;
  system->emission().bursts = {{0.0f, particles}};
  return root;
}

}  // namespace

void EffectPrefabs::Register() {
  // In this member Coin is the name constant; in BuildCoin the same word is the component type.
  engine::Prefabs::Register(Coin, BuildCoin);
  engine::Prefabs::Register(Explosion, [] { return BuildExplosion(Explosion, 16, 0.35f); });
  engine::Prefabs::Register(TowerExplosion, [] { return BuildExplosion(TowerExplosion, 40, 0.6f); });
}

}  // namespace brelmoss
