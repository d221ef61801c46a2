#pragma once

#include "engine/io/PrefabRef.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/KindSettings.h"

namespace brelmoss {

// A ball that rolls over every cell and poisons the first enemy ball it meets that is not yet
// poisoned, and is spent by it. The poison spreads in the victim's team and kills when it runs
// out. Towers only turn it back.
class PoisonBall : public Ball {
 public:
  struct BallSettings {
    // Seconds the victim's poison lasts at level 1, and what each level adds.
    float PoisonDuration = 0.0f;
    float PoisonDurationPerLevel = 0.0f;

    template <class V>
    void Visit(V& v) {
      v("PoisonDuration", PoisonDuration);
      v("PoisonDurationPerLevel", PoisonDurationPerLevel);
    }
  };

  BallSettings settings;
  BallSettings newSettings;
  const BallSettings& Settings() const { return RunningSettings(settings, newSettings); }
  // Played where the ball bursts on its victim.
  engine::PrefabRef ExplosionFX;

  // The level's poison seconds, rounded down.
  int GetPowerValue(int level) const override;
  void SetLevel(int level) override;
  void ReadSettings(const engine::json::Json& block, const std::string& powerId) override {
    ReadVariantSettings(block, settings, newSettings, powerId);
  }
  void OnCollisionBall(Ball& other) override;
  void OnCollisionTower(Tower& tower) override;

 protected:
  void OnBallBehaviour() override;

 private:
  float _poisonDuration = 1.0f;
};

}  // namespace brelmoss
