/*
 * Activation starts a coroutine that, ball by ball, picks a target cell, turns the tower and the
 * slingshot toward it, waits out the turn and launches a ball on a straight tween. The volley
 * running out and the loss of the tower both end in DestroyAbility. A ball is locked at its launch
 * and unlocked when its tween completes.
 */
#include "game/match/towers/TowerWood.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/match/BoardCell.h"
#include "game/match/Player.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/BallManager.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {

namespace {

constexpr float kAimSeconds = 0.2f;
constexpr float kFlightSpeed = 20.0f;
constexpr float kBallInterval = 1.0f;
constexpr float kTurnBackWait = 0.2f;

}  // namespace

void TowerWood::OnActivateAbility(Player& owner, const TowerParameters& parameters) {
  TowerAbility::OnActivateAbility(owner, parameters);
  // A new activation replaces a volley still running, so two never shoot side by side.
  StopAllCoroutines();
  StartCoroutine(Volley());
}

void TowerWood::TowerDestroyed() {
  // Stopped first, so the volley cannot resume and reach its own DestroyAbility.
  StopAllCoroutines();
  DestroyAbility();
}

engine::Routine TowerWood::Volley() {
  const int count = GetByLevel(BallsPerLevel, Level());
  engine::Transform* model = TowerModel();
  // A missing model, child or animator costs only the animation; the balls still fly.
  engine::Transform* slingRoot = model && model->childCount() > 0 ? model->GetChild(0) : nullptr;
  engine::Ref<engine::Animator> slingshot = slingRoot ? slingRoot->gameObject()->GetComponentInChildren<engine::Animator>() : nullptr;
  if (slingshot)
    engine::Debug::Log("Slingshot animator: " + slingshot->gameObject()->name());
  else
    engine::Debug::LogWarning("No slingshot animator in the tower model: the wood volley plays without it");
  for (int i = 0; i < count; ++i) {
    // Picked anew for each ball, as the nearest cell can change between shots. Without a cell or
    // an owner the loop ends early, but the turn back and DestroyAbility still run.
    const BoardCell* cell = GetClosestOpponentCell();
    if (!cell || !_owner) break;
    // The cell's y becomes world z; the target lies at height 0.
    const engine::Vector3 target(static_cast<float>(cell->Position.x), 0.0f, static_cast<float>(cell->Position.y));
    TurnToFace(TowerModel(), target, kAimSeconds);
    if (engine::Transform* start = References.StartBallPosition.get()) TurnToFace(start->parent(), target, kAimSeconds);
    if (slingshot) slingshot->Play("Shoot", -1, 0.0f);
    co_await engine::WaitForSeconds(kAimSeconds);
    Sling(target);
    co_await engine::WaitForSeconds(kBallInterval);
  }
  TurnBack();
  // Three balls take 3 x (0.2 + 1.0) = 3.6 s, so the ability goes after 3.8 s.
  co_await engine::WaitForSeconds(kTurnBackWait);
  DestroyAbility();
}

void TowerWood::Sling(const engine::Vector3& target) {
  Player* owner = _owner.get();
  BallManager* balls = BallManager::Instance();
  if (!owner || !balls || !owner->mainBallParameters) return;
  Ball* ball = balls->InstantiateBall(*owner->mainBallParameters);
  if (!ball) return;
  ball->OnInstantiateBy(*owner);
  owner->AddSkinToBall(*ball);
  ball->LockBall(true, false);
  const engine::Transform* start = References.StartBallPosition.get();
  const engine::Vector3 from = start ? start->position() : transform()->position();
  ball->transform()->SetPosition(from);
  engine::Ref<Ball> flying(ball);
  // Distance over speed keeps the pace equal at any range: 10 units take 10 / 20 = 0.5 s.
  engine::DOMove(ball->transform(), target, engine::Vector3::Distance(from, target) / kFlightSpeed)
      .SetEase(engine::Ease::Linear)
      .OnComplete([flying] {
        // The Ref is read only on landing, because the ball may be gone by then.
        if (Ball* landed = flying.get()) landed->LockBall(false, false);
      });
}

void TowerWood::RemapReferences(engine::ReferenceMap& map) { map.Remap(References.StartBallPosition); }

}  // namespace brelmoss
