#pragma once

#include "game/match/balls/Ball.h"
#include "game/match/balls/KindSettings.h"

namespace brelmoss {

// A ball that rolls over every cell and splits into main balls of its owner where it stands:
// after its lifetime, on an enemy tower, or on an enemy ball, which it destroys first.
class InvaderBall : public Ball {
 public:
  struct BallSettings {
    // Main balls it splits into at level 1, and what each level adds.
    int BallCount = 3;
    int BallPerLevel = 1;

    template <class V>
    void Visit(V& v) {
      v("BallCount", BallCount);
      v("BallPerLevel", BallPerLevel);
    }
  };

  // Seconds before it splits on its own.
  static constexpr float LIFETIME = 10.0f;

  BallSettings settings;
  BallSettings newSettings;
  const BallSettings& Settings() const { return RunningSettings(settings, newSettings); }

  // The level's count of main balls.
  int GetPowerValue(int level) const override { return PerLevel(Settings().BallCount, Settings().BallPerLevel, level); }
  void SetLevel(int level) override;
  void ReadSettings(const engine::json::Json& block, const std::string& powerId) override {
    ReadVariantSettings(block, settings, newSettings, powerId);
  }
  void OnCollisionBall(Ball& other) override;
  void OnCollisionTower(Tower& tower) override;

  // The split: the main balls launched for the owner at this ball's place, then this ball gone.
  // A ball that has split already does nothing.
  void Explodes();

 protected:
  void OnBallBehaviour() override;

 private:
  int _ballCount = 1;
  float _lifetime = LIFETIME;
};

}  // namespace brelmoss
