/*
 * Rolls over cells until it touches an enemy ball it can infect, passes on the duration that
 * SetLevel stored, and ends itself.
 */
#include "game/match/balls/PoisonBall.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/home/AchievementCounters.h"

namespace brelmoss {

int PoisonBall::GetPowerValue(int level) const {
  // With 3.0 seconds and 0.5 per level, level 2 reports 3, while the ball itself poisons for the
  // full 3.5.
  return static_cast<int>(std::floor(PerLevel(Settings().PoisonDuration, Settings().PoisonDurationPerLevel, level)));
}

void PoisonBall::SetLevel(int level) {
  _poisonDuration = PerLevel(Settings().PoisonDuration, Settings().PoisonDurationPerLevel, level);
}

void PoisonBall::OnBallBehaviour() { PassOverStep(GetCurrentSpeed() * engine::Time::deltaTime()); }

void PoisonBall::OnCollisionBall(Ball& other) {
  Ball::OnCollisionBall(other);
  // A poisoned or dying ball does not use this one up.
  if (other.OwnerId() == _ownerId || other.HasDebuff(DebuffType::Poison) || other.IsDying()) return;
  other.AddDebuff(DebuffType::Poison, _poisonDuration, _ownerId);
  if (!ExplosionFX.empty()) ExplosionFX.Instantiate(transform()->position(), engine::Quaternion::identity);
  // Read before DestroySelf, so the counter does not depend on the ball's state afterwards.
  const bool local = _ownerId == 0;
  DestroySelf();
  if (local) AchievementCounters::IncrementPersistentData(AchievementKeys::InfectedBalls, 1);
}

void PoisonBall::OnCollisionTower(Tower& /*tower*/) { ChangeDirection(); }

}  // namespace brelmoss
