/*
 * Adds a squash to each change of direction and leaves conversion and bouncing to the shared step.
 */
#include "game/match/balls/ClassicBall.h"

#include "engine/core/Time.h"
#include "game/match/balls/BallModelMotion.h"

namespace brelmoss {

void ClassicBall::SetDirection(const engine::Vector3& direction) {
  Ball::SetDirection(direction);
  Squash(references.rendererContainer.get());
}

void ClassicBall::OnBallBehaviour() {
  // An extra speed of 0.25 makes the step 1.25 times as long.
  ConvertAndBounceStep(GetCurrentSpeed() * engine::Time::deltaTime() * (1.0f + _extraSpeed));
}

}  // namespace brelmoss
