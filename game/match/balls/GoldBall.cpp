/*
 * Spins the model only when the shared convert-and-bounce step returns true, and plays the sparkle
 * after the base class has handled the conversion, so the reward stays with the base.
 */
#include "game/match/balls/GoldBall.h"

#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "game/match/balls/BallModelMotion.h"

namespace brelmoss {

void GoldBall::OnBallBehaviour() {
  const float step = GetCurrentSpeed() * engine::Time::deltaTime();
  if (ConvertAndBounceStep(step)) RollingSpin(references.rendererContainer.get(), step);
}

void GoldBall::OnConvertStep(BoardCell& cell) {
  Ball::OnConvertStep(cell);
  if (particleObject) particleObject->Play();
}

void GoldBall::RemapReferences(engine::ReferenceMap& map) {
  Ball::RemapReferences(map);
  map.Remap(particleObject);
}

}  // namespace brelmoss
