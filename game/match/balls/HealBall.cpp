/*
 * Bounces and converts through the shared step, and turns contact with the owner's tower into a
 * heal once the launch delay has passed.
 */
#include "game/match/balls/HealBall.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/match/balls/BallModelMotion.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {

void HealBall::SetLevel(int level) {
  _healPower = GetPowerValue(level);
  // The delay counts from here: with a level set at 12.0 s, a touch at 12.8 s passes through and
  // one at 13.2 s heals.
  _spawnTime = engine::Time::time();
}

void HealBall::SetDirection(const engine::Vector3& direction) {
  Ball::SetDirection(direction);
  Squash(references.rendererContainer.get());
}

void HealBall::OnBallBehaviour() { ConvertAndBounceStep(GetCurrentSpeed() * engine::Time::deltaTime()); }

void HealBall::OnCollisionTower(Tower& tower) {
  if (tower.OwnerId != _ownerId || engine::Time::time() - _spawnTime <= HOME_DELAY) return;
  tower.Heal(_healPower);
  const engine::Transform* spot = tower.references.characterPositionTransform.get();
  // A tower without a character spot shows the effect at its own position.
  const engine::Vector3 where = spot ? spot->position() : tower.transform()->position();
  DestroySelf();
  if (!particleObject.empty()) {
    if (engine::GameObject* effect = particleObject.Instantiate(where, engine::Quaternion::identity))
      effect->SetActive(true);
  }
}

}  // namespace brelmoss
