#include "game/match/balls/ArmoredBall.h"

#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "game/home/AchievementCounters.h"

namespace brelmoss {

void ArmoredBall::OnBallBehaviour() { ConvertAndBounceStep(GetCurrentSpeed() * engine::Time::deltaTime()); }

void ArmoredBall::DestroyBallFromEffect(int effectOwnerId, bool /*fx*/) {
  // A ball already on its way out takes no further hit, so one death is counted once.
  if (IsDying()) return;
  if (hitParticle) hitParticle->Play();
  --_life;
  if (_life >= 0) return;
  Ball::DestroyBallFromEffect(effectOwnerId, true);
  if (effectOwnerId == 0) AchievementCounters::IncrementPersistentData(AchievementKeys::ArmoredBallDestroyed, 1);
}

void ArmoredBall::RemapReferences(engine::ReferenceMap& map) {
  Ball::RemapReferences(map);
  map.Remap(hitParticle);
}

}  // namespace brelmoss
