#pragma once

#include "game/match/balls/DebuffType.h"

namespace brelmoss {

class Ball;

// A timed weakening of one ball, owned by the ball's debuff list. It starts at once (its effect is
// applied on creation) and ends by the ball's update once its duration has passed.
class BallDebuff {
 public:
  virtual ~BallDebuff() = default;
  BallDebuff(const BallDebuff&) = delete;
  BallDebuff& operator=(const BallDebuff&) = delete;

  bool HasExpired = false;
  const DebuffType Type;

  // Ends the debuff with its removal effect once its duration has passed; nothing after that.
  void Update();
  // Ends the debuff now, with its removal effect.
  void ForceRemoveDebuff() { OnRemoveDebuff(); }
  float Duration() const { return _duration; }

  virtual void OnApplyDebuff() = 0;
  virtual void OnRemoveDebuff() = 0;

 protected:
  // `ball` owns the debuff, so it outlives it.
  BallDebuff(Ball& ball, float duration, int originPlayerId, DebuffType type);

  Ball& _ball;
  float _duration;
  // Game seconds at creation.
  float _startTime;
  // The player whose effect applied it.
  int _originPlayerId;
};

// Halves the ball's speed while it lasts and shows the slow effect on it.
class SlowDebuff : public BallDebuff {
 public:
  SlowDebuff(Ball& ball, float duration, int originPlayerId)
      : BallDebuff(ball, duration, originPlayerId, DebuffType::Slow) {}

  void OnApplyDebuff() override;
  void OnRemoveDebuff() override;
};

// Shows the poison effect on the ball; when it runs out the ball bursts and dies.
class PoisonDebuff : public BallDebuff {
 public:
  PoisonDebuff(Ball& ball, float duration, int originPlayerId)
      : BallDebuff(ball, duration, originPlayerId, DebuffType::Poison) {}

  void OnApplyDebuff() override;
  void OnRemoveDebuff() override;
};

}  // namespace brelmoss
