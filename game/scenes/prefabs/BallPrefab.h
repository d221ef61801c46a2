#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/ClassicBall.h"

namespace brelmoss::prefabs {

// The root of a ball: its trigger collider tagged "Ball".
engine::GameObject* BallRoot(const std::string& name);
// The visible ball below the root, filled into the ball's references: a body sphere in a model
// container that turns with the direction, an aim arrow lying ahead of it (hidden), and a trail.
// A ball sits lower than any tower, so towers stand out above the balls from the match camera.
void DressBall(engine::GameObject& root, Ball& ball);

// A ball of kind TBall.
template <class TBall>
engine::Prefab BallPrefab(std::string name) {
  return [name] {
    engine::GameObject* root = BallRoot(name);
    DressBall(*root, *root->AddComponent<TBall>());
    return root;
  };
}

// The main ball.
inline engine::Prefab ClassicBallPrefab() { return BallPrefab<ClassicBall>("Classic Ball"); }

}  // namespace brelmoss::prefabs
