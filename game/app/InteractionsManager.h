#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace brelmoss {

class Ball;

// The place for the player's direct interactions with the balls of a match. The game has none yet:
// no ball is ever locked, and the manager does nothing each frame.
class InteractionsManager : public engine::MonoBehaviour {
 private:
  // The ball under the player's finger.
  engine::Ref<Ball> _lockedBall;
};

}  // namespace brelmoss
