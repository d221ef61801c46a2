/*
 * Runs in two phases split by _hasExploded: before it the bomb rolls and reacts to contacts, after
 * it the object stays only as a hidden shell until a delayed call destroys it. SetLevel decides
 * how many small bombs the explosion releases.
 */
#include "game/match/balls/FragmentBombBall.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/match/Player.h"
#include "game/match/balls/BallManager.h"
#include "game/match/balls/BallModelMotion.h"
#include "game/match/balls/Blast.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {

void FragmentBombBall::SetLevel(int level) {
  _ballCount = GetPowerValue(level);
  if (references.rendererContainer) references.rendererContainer->gameObject()->SetActive(true);
}

void FragmentBombBall::OnBallBehaviour() {
  if (_hasExploded) return;
  const float step = GetCurrentSpeed() * engine::Time::deltaTime();
  if (PassOverStep(step)) RollingSpin(references.rendererContainer.get(), step);
}

void FragmentBombBall::OnCollisionBall(Ball& other) {
  Ball::OnCollisionBall(other);
  if (_hasExploded || other.OwnerId() == _ownerId || other.IsDying()) return;
  other.DestroyBallFromEffect(_ownerId, true);
  Explodes();
}

void FragmentBombBall::OnCollisionTower(Tower& tower) {
  if (_hasExploded) return;
  if (tower.OwnerId == _ownerId)
    ChangeDirection();
  else
    Explodes();
}

void FragmentBombBall::Explodes() {
  if (_hasExploded || IsDying()) return;
  // Set before the blast, so a contact raised while the blast is running cannot start a second
  // explosion.
  _hasExploded = true;
  const engine::Vector3 where = transform()->position();
  Blast(*this, where, RADIUS, RADIUS);
  Player* owner = _owner.get();
  BallManager* balls = BallManager::Instance();
  const BallParameters* small = settings.SmallBombParameter.get();
  // A bomb with no small bombs to release needs no power for them, so this is no error then.
  if (_ballCount > 0 && !small)
    engine::Debug::LogError("Fragment bomb " + gameObject()->name() + " has no small bomb power");
  for (int i = 0; owner && balls && small && i < _ballCount; ++i) {
    Ball* bomb = balls->InstantiateBall(*small);
    if (!bomb) break;
    bomb->OnInstantiateBy(*owner);
    bomb->transform()->SetPosition(where);
    // With the default record this level gives 3 + (-2 - 1) × 1 = 0, which stops the bombs from
    // multiplying endlessly.
    bomb->SetLevel(SMALL_BOMB_LEVEL);
  }
  if (references.rendererContainer) references.rendererContainer->gameObject()->SetActive(false);
  const engine::Ref<FragmentBombBall> shell(this);
  engine::Tweens::CreateSequence().AppendInterval(EXPLODED_SHELL_SECONDS).SetTarget(gameObject()).OnComplete([shell] {
    // The shell may already be gone when the delay ends, hence the test.
    if (shell) shell->DestroySelf();
  });
}

}  // namespace brelmoss
