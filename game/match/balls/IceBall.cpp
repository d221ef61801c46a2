/*
 * Passes over cells until an enemy contact, then hands its radius and owner to a new zone and ends
 * itself. The slowing is left to the zone and the balls that touch it.
 */
#include "game/match/balls/IceBall.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/match/balls/EffectZone.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {

void IceBall::OnBallBehaviour() { PassOverStep(GetCurrentSpeed() * engine::Time::deltaTime()); }

void IceBall::OnCollisionBall(Ball& other) {
  Ball::OnCollisionBall(other);
  if (other.OwnerId() != _ownerId && !other.IsDying()) Explodes();
}

void IceBall::OnCollisionTower(Tower& tower) {
  if (tower.OwnerId == _ownerId)
    ChangeDirection();
  else
    Explodes();
}

void IceBall::Explodes() {
  // A second contact must not leave a second zone behind.
  if (IsDying()) return;
  if (engine::GameObject* copy = IceZone.Instantiate(transform()->position(), engine::Quaternion::identity)) {
    if (auto* zone = copy->GetComponent<EffectZone>())
      zone->Set(_radius, _ownerId);
    else
      engine::Debug::LogError("Ice ball " + gameObject()->name() + ": its ice zone template has no EffectZone");
  }
  // The ball goes even when no zone could be made.
  DestroySelf();
  Vibrate(VibrationUtils::VibrationType::Triple);
}

}  // namespace brelmoss
