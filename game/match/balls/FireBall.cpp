/*
 * Converts the entered cell first, then shrinks the flame and uses the reduced size to decide how
 * much of the surroundings burns.
 */
#include "game/match/balls/FireBall.h"

#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/match/BoardCell.h"

namespace brelmoss {

void FireBall::SetLevel(int level) {
  _maxLifetime = PerLevel(Settings().Life, Settings().LifePerLevel, level);
  _lifetime = _maxLifetime;
  _startingScale = static_cast<float>(_maxLifetime) / 10.0f * 2.0f;
  if (container) container->SetLocalScale(engine::Vector3::one * _startingScale);
}

void FireBall::OnBallBehaviour() {
  BoardCell* cell = PassOverStep(GetCurrentSpeed() * engine::Time::deltaTime());
  if (!cell || cell->OwnerId == _ownerId || !cell->CanBeConverted) return;
  Vibrate(VibrationUtils::VibrationType::Light);
  InvadeCell(*cell, false, 1.0f, 0.0f);
  --_lifetime;
  // With 10 lives the starting scale is 2: the first conversion leaves 1.8, so h is 1 and the
  // square burns; with 4 lives left the scale is 0.8, h is 0 and only the entered cell converts.
  const float left = _maxLifetime > 0 ? _startingScale * static_cast<float>(_lifetime) / static_cast<float>(_maxLifetime) : 0.0f;
  if (container) container->SetLocalScale(engine::Vector3::one * left);
  const int h = engine::Mathf::RoundToInt(left * 0.5f);
  if (h > 0) ConvertSquare(cell->transform()->position(), h);
  if (_lifetime <= 0) DestroySelf();
}

void FireBall::RemapReferences(engine::ReferenceMap& map) {
  Ball::RemapReferences(map);
  map.Remap(container);
}

}  // namespace brelmoss
