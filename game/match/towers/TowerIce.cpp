/*
 * Throws an ice ball at the closest opponent cell and puts an effect zone where it lands. Each
 * activation cancels the running throw and starts a new one, so at most one coroutine uses the
 * ball handle. The coroutine ends the ability itself, with or without a target.
 */
#include "game/match/towers/TowerIce.h"

#include "engine/core/Object.h"
#include "engine/core/ReferenceMap.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/match/BoardCell.h"
#include "game/match/balls/EffectZone.h"

namespace brelmoss {

namespace {

constexpr float kStartHeight = 5.0f;
constexpr float kFlightSpeed = 10.0f;
constexpr float kLingerSeconds = 2.0f;

}  // namespace

void TowerIce::OnActivateAbility(Player& owner, const TowerParameters& parameters) {
  TowerAbility::OnActivateAbility(owner, parameters);
  StopAllCoroutines();
  // The throw that was stopped leaves no ice ball behind.
  if (engine::GameObject* previous = _iceBall.get()) Destroy(previous);
  StartCoroutine(Throw());
}

engine::Routine TowerIce::Throw() {
  const engine::Vector3 from = transform()->position();
  _iceBall = References.IceBallPrefab.Instantiate(from + engine::Vector3(0.0f, kStartHeight, 0.0f), engine::Quaternion::identity);
  const BoardCell* cell = GetClosestOpponentCell();
  // With no cell to aim at, the ball is kept for two seconds and the ability ends without a zone.
  if (!cell) {
    co_await engine::WaitForSeconds(kLingerSeconds);
    if (engine::GameObject* ball = _iceBall.get()) Destroy(ball);
    DestroyAbility();
    co_return;
  }
  const engine::Vector3 target(static_cast<float>(cell->Position.x), 0.0f, static_cast<float>(cell->Position.y));
  // Measured from the tower, not from the raised ball: 20 units take 2 seconds. Tween and wait
  // share this time, so the zone appears as the ball arrives.
  const float flight = engine::Vector3::Distance(from, target) / kFlightSpeed;
  if (engine::GameObject* ball = _iceBall.get()) engine::DOMove(ball->transform(), target, flight).SetEase(engine::Ease::Linear);
  co_await engine::WaitForSeconds(flight);
  // No parent is given, so the zone is not removed along with the ability.
  if (engine::GameObject* zone = References.IceZonePrefab.Instantiate(target, engine::Quaternion::identity)) {
    if (EffectZone* effect = zone->GetComponent<EffectZone>()) effect->Set(GetRadius(), _ownerId);
  }
  if (engine::GameObject* ball = _iceBall.get()) Destroy(ball);
  co_await engine::WaitForSeconds(kLingerSeconds);
  DestroyAbility();
}

void TowerIce::RemapReferences(engine::ReferenceMap& map) { map.Remap(References.IceBallStartPos); }

}  // namespace brelmoss
