/*
 * Turns contact with an enemy into a blast. The level sets one radius, which then scales the body
 * and the explosion particle and sizes both the sphere and the disc. The collision handlers lead
 * to Explodes, which destroys the bomb after the blast has used it as its source.
 */
#include "game/match/balls/BombBall.h"

#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/match/balls/BallModelMotion.h"
#include "game/match/balls/Blast.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {

void BombBall::SetLevel(int level) {
  _radius = PerLevel(Settings().Radius, Settings().RadiusPerLevel, level);
  // The default radius of 3 scales the body to 2, and each further half unit adds a third.
  if (container) container->SetLocalScale(engine::Vector3::one * (_radius / 1.5f));
}

void BombBall::OnBallBehaviour() {
  const float step = GetCurrentSpeed() * engine::Time::deltaTime();
  if (PassOverStep(step)) RollingSpin(references.rendererContainer.get(), step);
}

void BombBall::OnCollisionBall(Ball& other) {
  Ball::OnCollisionBall(other);
  // The base handler runs first; if the other ball is dying by then, the bomb does not go off.
  if (other.OwnerId() != _ownerId && !other.IsDying()) Explodes();
}

void BombBall::OnCollisionTower(Tower& tower) {
  if (tower.OwnerId == _ownerId)
    ChangeDirection();
  else
    Explodes();
}

void BombBall::Explodes() {
  if (IsDying()) return;
  const engine::Vector3 where = transform()->position();
  if (!explosionParticle.empty()) {
    if (engine::GameObject* copy = explosionParticle.Instantiate()) {
      // Placed with the template's own rotation, grown with the blast.
      copy->transform()->SetPosition(where);
      copy->transform()->SetLocalScale(copy->transform()->localScale() * _radius);
    }
  }
  Blast(*this, where, _radius, _radius);
  DestroySelf();
  Vibrate(VibrationUtils::VibrationType::Triple);
}

void BombBall::RemapReferences(engine::ReferenceMap& map) {
  Ball::RemapReferences(map);
  map.Remap(container);
}

}  // namespace brelmoss
