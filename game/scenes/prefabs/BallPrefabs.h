#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Prefabs.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/match/balls/Ball.h"

namespace brelmoss::prefabs {

// A primitive part of a template below `parent`, optionally in an authored colour.
engine::GameObject* Part(engine::PrimitiveType shape, const char* name, engine::Transform* parent,
                         const engine::Vector3& position, const engine::Vector3& scale);
engine::GameObject* Part(engine::PrimitiveType shape, const char* name, engine::Transform* parent,
                         const engine::Vector3& position, const engine::Vector3& scale, const engine::Color& color);

// The root of a ball: its trigger collider tagged "Ball".
engine::GameObject* BallRoot(const std::string& name);
// The visible ball below the root, filled into the ball's references: a body sphere in a model
// container that turns with the direction, an aim arrow lying ahead of it (hidden), and a trail.
// A ball sits lower than any tower, so towers stand out above the balls from the match camera.
void DressBall(engine::GameObject& root, Ball& ball);

// A ball of kind TBall, for the ball kinds' templates.
template <class TBall>
engine::Prefab BallPrefab(std::string name) {
  return [name] {
    engine::GameObject* root = BallRoot(name);
    DressBall(*root, *root->AddComponent<TBall>());
    return root;
  };
}

// Registers the template of kind TBall under `name`: the dressed ball, then `mark(ball, model)`
// adds the kind's marking to the model container and sets the kind's own references.
template <class TBall, class Mark>
void RegisterKind(const char* name, Mark mark) {
  engine::Prefabs::Register(name, [name, mark] {
    engine::GameObject* root = BallRoot(name);
    auto* ball = root->AddComponent<TBall>();
    DressBall(*root, *ball);
    mark(*ball, ball->references.rendererContainer.get());
    return root;
  });
}

}  // namespace brelmoss::prefabs

namespace brelmoss {

// The ball templates; ball powers name them in their "Prefab".
struct BallPrefabs {
  static constexpr const char* ClassicBall = "Classic Ball";
  static constexpr const char* SpeedBall = "Speed Ball";
  static constexpr const char* GoldBall = "Gold Ball";
  static constexpr const char* HealBall = "Heal Ball";
  static constexpr const char* ArmoredBall = "Armored Ball";
  static constexpr const char* SizeBall = "Size Ball";
  static constexpr const char* FireBall = "Fire Ball";
  static constexpr const char* ProtectionBall = "Protection Ball";
  static constexpr const char* PoisonBall = "Poison Ball";
  static constexpr const char* InvaderBall = "Invader Ball";
  static constexpr const char* StormBall = "Storm Ball";
  static constexpr const char* BombBall = "Bomb Ball";
  static constexpr const char* FragmentBomb = "Fragment Bomb";
  static constexpr const char* SmallBomb = "Small Bomb";
  static constexpr const char* BounceBall = "Bounce Ball";
  static constexpr const char* ConvertBall = "Convert Ball";
  static constexpr const char* BowlingBall = "Bowling Ball";
  static constexpr const char* BlackHoleBall = "Black Hole Ball";
  static constexpr const char* IceBall = "Frost Ball";
  static constexpr const char* TerraformingBall = "Terraforming Ball";

  // The templates and the effects they play.
  static void Register();

 private:
  // The kinds whose effect lies in how they move, convert and touch.
  static void RegisterMovers();
  // The kinds that act by explosions.
  static void RegisterBlasts();
  // The kinds that change an area.
  static void RegisterAreas();
};

}  // namespace brelmoss
