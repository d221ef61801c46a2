#pragma once

#include "game/match/balls/Ball.h"
#include "game/match/balls/KindSettings.h"

namespace brelmoss {

// A ball that converts and bounces like the main ball, only faster: its step is multiplied by its
// level's speed.
class SpeedBall : public Ball {
 public:
  struct BallSettings {
    // Step multiplier at level 1, and what each level adds.
    float Speed = 1.2f;
    float SpeedPerLevel = 0.2f;

    template <class V>
    void Visit(V& v) {
      v("Speed", Speed);
      v("SpeedPerLevel", SpeedPerLevel);
    }
  };

  BallSettings settings;
  BallSettings newSettings;
  const BallSettings& Settings() const { return RunningSettings(settings, newSettings); }

  // The level's speed in percent.
  int GetPowerValue(int level) const override;
  void SetLevel(int level) override;
  void ReadSettings(const engine::json::Json& block, const std::string& powerId) override {
    ReadVariantSettings(block, settings, newSettings, powerId);
  }

 protected:
  void OnBallBehaviour() override;

 private:
  float _speedMultiplier = 1.0f;
};

}  // namespace brelmoss
