/*
 * Turns contact with an enemy ball or tower into a strike; both collision handlers lead to
 * Explodes, which counts down to the ball's end.
 */
#include "game/match/balls/StormBall.h"

#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "game/match/balls/Blast.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {

void StormBall::OnBallBehaviour() { PassOverStep(GetCurrentSpeed() * engine::Time::deltaTime()); }

void StormBall::OnCollisionBall(Ball& other) {
  Ball::OnCollisionBall(other);
  if (other.OwnerId() != _ownerId && !other.IsDying()) Explodes();
}

void StormBall::OnCollisionTower(Tower& tower) {
  if (tower.OwnerId == _ownerId)
    ChangeDirection();
  else
    Explodes();
}

void StormBall::Explodes() {
  // A ball already dying neither blasts again nor lowers the count on further contacts.
  if (IsDying()) return;
  for (const auto& particles : thunderParticles) {
    if (particles) particles->Play();
  }
  const float radius = static_cast<float>(_radius);
  Blast(*this, transform()->position(), radius, radius);
  ChangeDirection();
  // Lowered after the blast, so a count of 3 gives three full strikes and the third ends the ball.
  if (--_thunderCount <= 0) DestroySelf();
  Vibrate(VibrationUtils::VibrationType::Triple);
}

void StormBall::RemapReferences(engine::ReferenceMap& map) {
  Ball::RemapReferences(map);
  map.Remap(thunderParticles);
}

}  // namespace brelmoss
