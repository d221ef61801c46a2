/*
 * Counts down while rolling and funnels the timeout and the enemy contacts into one split.
 * SetLevel sets the number of main balls and restarts the countdown, so a later call also delays
 * the split.
 */
#include "game/match/balls/InvaderBall.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/app/App.h"
#include "game/app/GameParameters.h"
#include "game/match/Player.h"
#include "game/match/balls/BallManager.h"
#include "game/match/balls/BallModelMotion.h"
#include "game/match/balls/BallParameters.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {

void InvaderBall::SetLevel(int level) {
  _ballCount = GetPowerValue(level);
  _lifetime = LIFETIME;
}

void InvaderBall::OnBallBehaviour() {
  const float step = GetCurrentSpeed() * engine::Time::deltaTime();
  if (PassOverStep(step)) RollingSpin(references.rendererContainer.get(), step);
  _lifetime -= engine::Time::deltaTime();
  // The timeout and a contact may both ask for the split; the dying test in Explodes lets only the
  // first through.
  if (_lifetime <= 0.0f) Explodes();
}

void InvaderBall::OnCollisionBall(Ball& other) {
  Ball::OnCollisionBall(other);
  // An own ball or one already dying neither triggers the split nor is destroyed again.
  if (other.OwnerId() == _ownerId || other.IsDying()) return;
  other.DestroyBallFromEffect(_ownerId, true);
  Explodes();
}

void InvaderBall::OnCollisionTower(Tower& tower) {
  if (tower.OwnerId == _ownerId)
    ChangeDirection();
  else
    Explodes();
}

void InvaderBall::Explodes() {
  if (IsDying()) return;
  Player* owner = _owner.get();
  BallManager* balls = BallManager::Instance();
  const BallParameters* mainBall = App::Parameters().MainBallParameters.get();
  if (owner && balls && mainBall) {
    const engine::Vector3 where = transform()->position();
    for (int i = 0; i < _ballCount; ++i) {
      Ball* ball = balls->InstantiateBall(*mainBall);
      if (!ball) break;
      ball->OnInstantiateBy(*owner);
      // The skin comes from the owner, so it follows the handover to that owner.
      owner->AddSkinToBall(*ball);
      ball->transform()->SetPosition(where);
      // Reset after the move, so the trail starts at the split point.
      ball->ResetTrail();
    }
  } else {
    engine::Debug::LogError("Invader ball " + gameObject()->name() + " has no main ball to split into");
  }
  // Without an owner, manager or main ball the error is logged and this ball still ends, leaving
  // nothing in its place.
  DestroySelf();
}

}  // namespace brelmoss
