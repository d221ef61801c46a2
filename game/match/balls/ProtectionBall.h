#pragma once

#include "game/match/balls/Ball.h"
#include "game/match/balls/KindSettings.h"

namespace brelmoss {

// A guard that circles its launching tower instead of rolling, on an orbit that slowly shrinks:
// an enemy ball or tower it touches is hit and the guard is spent. Each purchase spreads all the
// owner's guards evenly around again. It never enters cells and is not slowed.
class ProtectionBall : public Ball {
 public:
  struct BallSettings {
    // Orbit radius at launch, in units.
    float DistanceFromTower = 5.0f;
    // Degrees per second at level 1, and what each level adds.
    int Speed = 100;
    int SpeedPerLevel = 20;

    template <class V>
    void Visit(V& v) {
      v("DistanceFromTower", DistanceFromTower);
      v("Speed", Speed);
      v("SpeedPerLevel", SpeedPerLevel);
    }
  };

  // Units per second the orbit shrinks by, and the radius at which the guard is gone.
  static constexpr float SHRINK_PER_SECOND = 0.2f;
  static constexpr float END_DISTANCE = 0.5f;

  BallSettings settings;
  BallSettings newSettings;
  const BallSettings& Settings() const { return RunningSettings(settings, newSettings); }

  int GetPowerValue(int /*level*/) const override { return 0; }
  // Also spreads the owner's guards of this power: this one at 0°, the others after it.
  void SetLevel(int level) override;
  void ReadSettings(const engine::json::Json& block, const std::string& powerId) override {
    ReadVariantSettings(block, settings, newSettings, powerId);
  }
  void OnCollisionBall(Ball& other) override;
  void OnCollisionTower(Tower& tower) override;

  float Rotation() const { return _rotation; }
  float Distance() const { return _distance; }

 protected:
  void OnBallBehaviour() override;

 private:
  float _rotation = 0.0f;
  float _speed = 0.0f;
  float _distance = 0.0f;
};

}  // namespace brelmoss
