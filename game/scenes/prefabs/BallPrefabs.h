#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/match/balls/Ball.h"

namespace brelmoss::prefabs {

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

}  // namespace brelmoss::prefabs

namespace brelmoss {

// The ball templates; ball powers name them in their "Prefab".
struct BallPrefabs {
  static constexpr const char* ClassicBall = "Classic Ball";

  static void Register();
};

}  // namespace brelmoss
