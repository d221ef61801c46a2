/*
 * Launches rockets one after another at opposing towers. Activations add to a shared counter and
 * start the salvo coroutine only when none runs; the coroutine aims, launches, turns back and
 * repeats until the counter is zero, then destroys the ability. The hit is dealt by the flight
 * tween's completion callback, which doesn't touch the ability. A second class turns a rocket's
 * object along its path on each update.
 */
#include "game/match/towers/TowerRocket.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/ReferenceMap.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {

namespace {

constexpr float kAimSeconds = 0.3f;
constexpr float kLaunchWait = 0.1f;
constexpr float kTurnBackWait = 0.2f;
constexpr float kJumpHeight = 12.0f;
constexpr float kFlightSpeed = 35.0f;
constexpr float kFlightExtraSeconds = 0.6f;

}  // namespace

void TowerRocket::OnActivateAbility(Player& owner, const TowerParameters& parameters) {
  TowerAbility::OnActivateAbility(owner, parameters);
  engine::Debug::Log("RocketAbility");
  const int rockets = GetByLevel(RocketPerLevel, Level());
  engine::Debug::Log("ShootCount: " + std::to_string(rockets));
  _rocketsLeft += rockets;
  if (!_firing) StartCoroutine(Salvo());
}

engine::Routine TowerRocket::Salvo() {
  _firing = true;
  while (_rocketsLeft > 0) {
    // Spent before the search, so a rocket without a target is lost and the loop still ends. A
    // launched one takes 0.3 + 0.1 + 0.2 = 0.6 seconds of the salvo.
    --_rocketsLeft;
    engine::Ref<Tower> target = GetClosestOpponentTower(_ownerId);
    if (target) {
      const engine::Vector3 aim = target->transform()->position();
      TurnToFace(TowerModel(), aim, kAimSeconds);
      TurnToFace(References.RocketPositionsContainer.get(), aim, kAimSeconds);
      co_await engine::WaitForSeconds(kAimSeconds);
      // A target that changed hands during the aim is not shot.
      if (target) {
        // Recorded at launch, not on landing, so the next rocket picks another tower while this
        // one is in the air.
        targetedTowers.push_back(target);
        Launch(*target);
      }
      co_await engine::WaitForSeconds(kLaunchWait);
    }
    TurnBack();
    co_await engine::WaitForSeconds(kTurnBackWait);
  }
  _firing = false;
  DestroyAbility();
}

void TowerRocket::Launch(Tower& target) {
  engine::Transform* launchers = References.RocketPositionsContainer.get();
  engine::Vector3 start = transform()->position();
  if (launchers && launchers->childCount() > 0) start = launchers->GetChild(engine::Random::Range(0, launchers->childCount()))->position();
  const engine::Vector3 end = target.transform()->position();
  engine::GameObject* rocket = References.RocketPrefab.Instantiate(start, engine::Quaternion::identity);
  if (!rocket) return;
  rocket->transform()->LookAt(end);
  // A tower 35 units away is reached in 1 + 0.6 = 1.6 seconds. The distance is taken from the
  // ability, so the launch point drawn doesn't change the time.
  const float seconds = engine::Vector3::Distance(transform()->position(), end) / kFlightSpeed + kFlightExtraSeconds;
  // The rocket outlives the ability: what it needs on landing is held by handle and by value.
  engine::Ref<engine::GameObject> rocketRef(rocket);
  engine::Ref<Tower> targetRef(&target);
  const int attackerId = _ownerId;
  const engine::PrefabRef explosion = References.ExplosionPrefab;
  engine::DOJump(rocket->transform(), end, kJumpHeight, 1, seconds)
      .SetEase(EasingCurve)
      .OnComplete([rocketRef, targetRef, attackerId, explosion] {
        // A tower gone by now takes no hit, but the rocket still explodes and is removed.
        if (Tower* hit = targetRef.get()) hit->OnHitByTowerOf(attackerId, 1);
        engine::GameObject* landed = rocketRef.get();
        if (!landed) return;
        if (!explosion.empty()) explosion.Instantiate(landed->transform()->position(), engine::Quaternion::identity);
        engine::Object::Destroy(landed);
      });
}

void TowerRocket::RemapReferences(engine::ReferenceMap& map) { map.Remap(References.RocketPositionsContainer); }

void Rocket::Update() {
  const engine::Vector3 position = transform()->position();
  const engine::Vector3 travel = position - lastPosition;
  // A rocket that hasn't moved keeps its heading, as a zero vector gives no direction.
  if (travel.sqrMagnitude() > 0.0f) transform()->LookAt(position + travel.normalized());
  lastPosition = position;
}

}  // namespace brelmoss
