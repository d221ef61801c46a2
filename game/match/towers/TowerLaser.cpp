/*
 * Fires shots one after another from a single coroutine. Activations add to a shared shot counter
 * and start the coroutine only when none is running. The coroutine uses the counter up, searching
 * for a new target before each shot and recording it so that later searches pass over it. It
 * destroys the ability once the counter is still zero after the turn back.
 */
#include "game/match/towers/TowerLaser.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Waits.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {

namespace {

constexpr float kAimSeconds = 0.3f;
// Longer than the turn, which leaves 0.1 seconds on the target before the beam.
constexpr float kAimWait = 0.4f;
constexpr float kBeamSeconds = 0.6f;
constexpr float kTurnBackWait = 0.2f;

}  // namespace

void TowerLaser::OnActivateAbility(Player& owner, const TowerParameters& parameters) {
  TowerAbility::OnActivateAbility(owner, parameters);
  _shotsLeft += GetByLevel(LaserCountPerLevel, Level());
  if (!_laser) {
    // Under the ability, so the beam goes with it.
    engine::GameObject* beam = References.LaserPrefab.Instantiate(transform()->position(), engine::Quaternion::identity, transform());
    // Without a line renderer the shots still hit, but no beam is drawn.
    _laser = beam ? beam->GetComponent<engine::LineRenderer>() : nullptr;
    if (_laser) _laser->SetEnabled(false);
  }
  if (!_firing) StartCoroutine(Volley());
}

engine::Routine TowerLaser::Volley() {
  _firing = true;
  for (;;) {
    while (_shotsLeft > 0) {
      // Counted before the search, so a shot without a target is spent and the loop ends: with 3
      // shots and one tower left, the first fires and the other two go without a wait.
      --_shotsLeft;
      engine::Ref<Tower> target = GetClosestOpponentTower(_ownerId);
      if (!target) continue;
      const engine::Vector3 aim = target->transform()->position();
      TurnToFace(TowerModel(), aim, kAimSeconds);
      TurnToFace(References.LaserPointerContainer.get(), aim, kAimSeconds);
      co_await engine::WaitForSeconds(kAimWait);
      // The target may have changed hands during the aim: a new tower stands there then.
      if (!target) continue;
      targetedTowers.push_back(target);
      if (_laser) {
        const engine::Transform* start = References.LaserPointer.get();
        _laser->SetUseWorldSpace(true);
        _laser->SetPositions({start ? start->position() : transform()->position(), target->transform()->position()});
        _laser->SetEnabled(true);
      }
      // The hit lands as the beam appears, not when it is switched off.
      target->OnHitByTowerOf(_ownerId, 1);
      co_await engine::WaitForSeconds(kBeamSeconds);
      if (_laser) _laser->SetEnabled(false);
    }
    TurnBack();
    co_await engine::WaitForSeconds(kTurnBackWait);
    // A purchase during the turn back goes on with the same volley.
    if (_shotsLeft == 0) break;
  }
  _firing = false;
  DestroyAbility();
}

void TowerLaser::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(References.LaserPointer);
  map.Remap(References.LaserPointerContainer);
  map.Remap(_laser);
}

}  // namespace brelmoss
