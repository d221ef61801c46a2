/*
 * Places the guard each frame from the tower's position, an angle and a radius, so it follows the
 * tower and needs no direction of its own. SetLevel sets the angles; OnBallBehaviour then turns
 * and shrinks the orbit until the radius, a hit or the loss of the tower ends the guard.
 */
#include "game/match/balls/ProtectionBall.h"

#include <vector>

#include "engine/core/Time.h"
#include "game/app/MathUtils.h"
#include "game/match/Player.h"
#include "game/match/balls/BallParameters.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {

void ProtectionBall::SetLevel(int level) {
  std::vector<ProtectionBall*> guards{this};
  if (_owner && Parameters) {
    for (const engine::Ref<Ball>& listed : _owner->CurrentBalls()) {
      auto* guard = dynamic_cast<ProtectionBall*>(listed.get());
      // This ball already heads the list, so it is skipped here and cannot take two places.
      if (guard && guard != this && guard->Parameters && guard->Parameters->Id == Parameters->Id) guards.push_back(guard);
    }
  }
  // The list holds at least this guard, so the divisor is never 0; three guards stand at 0°, 120°
  // and 240°.
  const float spacing = 360.0f / static_cast<float>(guards.size());
  for (std::size_t i = 0; i < guards.size(); ++i) guards[i]->_rotation = spacing * static_cast<float>(i);
  _speed = static_cast<float>(PerLevel(Settings().Speed, Settings().SpeedPerLevel, level));
  _distance = Settings().DistanceFromTower;
}

void ProtectionBall::OnBallBehaviour() {
  Tower* tower = _towerSpawn.get();
  if (!tower) {
    DestroySelf();
    return;
  }
  const engine::Vector2 around = MathUtils::FloatToVector2(_rotation);
  transform()->SetPosition(tower->transform()->position() + engine::Vector3(around.x, 0.0f, around.y) * _distance);
  const float multiplier = _owner ? _owner->SpeedMultiplier : 1.0f;
  _rotation += engine::Time::deltaTime() * _speed * multiplier;
  // At the default 5.0 the guard lasts (5.0 − 0.5) / 0.2 = 22.5 seconds.
  _distance -= SHRINK_PER_SECOND * engine::Time::deltaTime();
  if (_distance <= END_DISTANCE) DestroySelf();
}

void ProtectionBall::OnCollisionBall(Ball& other) {
  Ball::OnCollisionBall(other);
  if (other.OwnerId() == _ownerId || other.IsDying()) return;
  other.DestroyByCurrentOwner();
  DestroySelf();
}

void ProtectionBall::OnCollisionTower(Tower& tower) {
  if (tower.OwnerId == _ownerId) return;
  tower.OnHitBy(*this);
  DestroySelf();
}

}  // namespace brelmoss
