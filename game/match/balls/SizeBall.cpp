/*
 * Uses one level value for the ball's scale, its particles' scale and the reach of the square that
 * OnConvertStep converts.
 */
#include "game/match/balls/SizeBall.h"

#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/match/BoardCell.h"

namespace brelmoss {

int SizeBall::GetPowerValue(int level) const {
  // At the default values level 3 gives 2.0 + 0.5 × 2 = 3.0, reported as 300.
  return engine::Mathf::RoundToInt(PerLevel(Settings().Size, Settings().SizePerLevel, level) * 100.0f);
}

void SizeBall::SetLevel(int level) {
  _radius = PerLevel(Settings().Size, Settings().SizePerLevel, level);
  const engine::Vector3 scale(_radius, _radius, _radius);
  if (references.rendererContainer) references.rendererContainer->SetLocalScale(scale);
  if (particleTransform) particleTransform->SetLocalScale(scale);
}

void SizeBall::OnBallBehaviour() { ConvertAndBounceStep(GetCurrentSpeed() * engine::Time::deltaTime()); }

void SizeBall::OnConvertStep(BoardCell& cell) {
  // _radius holds the full width, hence the half: 2.0 gives 1, while a ball narrower than 1 gives
  // 0 and converts no square.
  const int h = engine::Mathf::RoundToInt(_radius * 0.5f);
  if (h > 0) ConvertSquare(cell.transform()->position(), h);
  Ball::OnConvertStep(cell);
}

void SizeBall::RemapReferences(engine::ReferenceMap& map) {
  Ball::RemapReferences(map);
  map.Remap(particleTransform);
}

}  // namespace brelmoss
