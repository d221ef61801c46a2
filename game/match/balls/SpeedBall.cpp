/*
 * Multiplies each frame's step by the factor SetLevel stored, and reports that factor as a
 * percentage.
 */
#include "game/match/balls/SpeedBall.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace brelmoss {

int SpeedBall::GetPowerValue(int level) const {
  // At the default values level 3 gives 1.6, reported as 160.
  return engine::Mathf::RoundToInt(PerLevel(Settings().Speed, Settings().SpeedPerLevel, level) * 100.0f);
}

void SpeedBall::SetLevel(int level) { _speedMultiplier = PerLevel(Settings().Speed, Settings().SpeedPerLevel, level); }

void SpeedBall::OnBallBehaviour() {
  ConvertAndBounceStep(GetCurrentSpeed() * engine::Time::deltaTime() * _speedMultiplier);
}

}  // namespace brelmoss
