/*
 * Rolls the ball in a straight line each frame and answers contacts by knocking down cells, which
 * does not end the ball. SetLevel fixes the one radius that sizes both the model and the disc, and
 * clears the strike count, so setting a level mid-roll starts that count again.
 */
#include "game/match/balls/Bowlingball.h"

#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/home/AchievementCounters.h"
#include "game/match/balls/Blast.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {

void Bowlingball::SetLevel(int level) {
  // With the default record, level 3 gives 2 + 2 × 0.5 = 3.
  _radius = PerLevel(settings.Scale, settings.ScalePerLevel, level);
  if (container) container->SetLocalScale(engine::Vector3::one * _radius);
  _ballExploded = 0;
}

void Bowlingball::ReadSettings(const engine::json::Json& block, const std::string& powerId) {
  if (!block.is_object() || !block.contains("settings")) return;
  std::string error;
  if (!engine::json::FromJsonValue(block["settings"], settings, &error))
    engine::Debug::LogError("Ball power " + powerId + ": bad settings, " + error);
}

void Bowlingball::OnBallBehaviour() {
  const float step = GetCurrentSpeed() * engine::Time::deltaTime();
  BoardCell* cell = ProbeCell(step);
  if (!cell) {
    // It rolls off the board.
    DestroySelf();
    return;
  }
  OnEnterCell(*cell);
  transform()->SetPosition(transform()->position() + _direction * step);
}

void Bowlingball::LateUpdate() {
  _rotation += GetCurrentSpeed() * engine::Time::deltaTime() * 100.0f;
  if (BallTransform) BallTransform->SetLocalRotation(engine::Quaternion::Euler(_rotation, 0.0f, -50.0f));
}

void Bowlingball::OnCollisionBall(Ball& other) {
  Ball::OnCollisionBall(other);
  // Skipping a dying ball keeps one victim from counting twice towards the strike.
  if (other.OwnerId() == _ownerId || other.IsDying()) return;
  other.DestroyBallFromEffect(_ownerId, true);
  Explodes();
  ++_ballExploded;
  // The count is raised first, so the tenth victim is the first to pass, with 10 > 9; later ones
  // write the same 1 again.
  if (_ballExploded > STRIKE_AFTER && _ownerId == 0) AchievementCounters::SetTemporaryData(AchievementKeys::Strike, 1);
}

void Bowlingball::OnCollisionTower(Tower& tower) {
  tower.OnHitBy(*this);
  Explodes();
}

void Bowlingball::Explodes() {
  BlastDisc(*this, transform()->position(), engine::Mathf::RoundToInt(_radius), _radius);
  Vibrate(VibrationUtils::VibrationType::Triple);
}

void Bowlingball::RemapReferences(engine::ReferenceMap& map) {
  Ball::RemapReferences(map);
  map.Remap(BallTransform);
  map.Remap(container);
}

}  // namespace brelmoss
