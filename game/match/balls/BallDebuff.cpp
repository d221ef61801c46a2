/*
 * Times a ball's debuffs and links them to their visuals: the ball calls OnApplyDebuff after
 * creation and Update each frame, and expiry calls OnRemoveDebuff once before the ball drops the
 * entry.
 */
#include "game/match/balls/BallDebuff.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/BallManager.h"

namespace brelmoss {

BallDebuff::BallDebuff(Ball& ball, float duration, int originPlayerId, DebuffType type)
    : Type(type), _ball(ball), _duration(duration), _startTime(engine::Time::time()), _originPlayerId(originPlayerId) {}

void BallDebuff::Update() {
  // The comparison is strict: a 10-second debuff started at 30 is still running at exactly 40.
  if (HasExpired || !(_duration < engine::Time::time() - _startTime)) return;
  OnRemoveDebuff();
  HasExpired = true;
}

void SlowDebuff::OnApplyDebuff() {
  if (BallManager* balls = BallManager::Instance()) balls->AddDebuffFX(DebuffType::Slow, _ball);
}

void SlowDebuff::OnRemoveDebuff() {
  if (BallManager* balls = BallManager::Instance()) balls->RemoveDebuffFX(DebuffType::Slow, _ball);
}

void PoisonDebuff::OnApplyDebuff() {
  engine::Debug::Log("On Apply poison on " + _ball.gameObject()->name());
  if (BallManager* balls = BallManager::Instance()) balls->AddDebuffFX(DebuffType::Poison, _ball);
}

void PoisonDebuff::OnRemoveDebuff() {
  if (BallManager* balls = BallManager::Instance()) {
    balls->PlayPoisonExplosion(_ball.transform()->position());
    balls->RemoveDebuffFX(DebuffType::Poison, _ball);
  }
  // Destruction comes last because the steps above still need the ball's position and its effect
  // slot.
  _ball.DestroyByCurrentOwner();
}

}  // namespace brelmoss
