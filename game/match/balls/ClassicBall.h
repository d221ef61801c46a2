#pragma once

#include "game/match/balls/Ball.h"

namespace brelmoss {

// The main ball: it converts the cells it runs into and bounces back from each, and squashes as
// it turns.
class ClassicBall : public Ball {
 public:
  int GetPowerValue(int /*level*/) const override { return 0; }
  void SetLevel(int /*level*/) override {}
  // After turning, the model squashes and springs back.
  void SetDirection(const engine::Vector3& direction) override;

 protected:
  void OnBallBehaviour() override;
};

}  // namespace brelmoss
