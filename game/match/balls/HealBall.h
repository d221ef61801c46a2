#pragma once

#include "engine/io/PrefabRef.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/KindSettings.h"

namespace brelmoss {

// A ball that converts and bounces like the main ball until it comes home: touching its owner's
// tower after its first second heals the tower and ends the ball. It never hits or bounces off a
// tower.
class HealBall : public Ball {
 public:
  struct BallSettings {
    // Lives given back at level 1, and what each level adds.
    int Heal = 1;
    int HealPerLevel = 1;

    template <class V>
    void Visit(V& v) {
      v("Heal", Heal);
      v("HealPerLevel", HealPerLevel);
    }
  };

  // Seconds after launch during which the own tower is passed through, so a ball leaving its
  // tower does not heal it at once.
  static constexpr float HOME_DELAY = 1.0f;

  BallSettings settings;
  BallSettings newSettings;
  const BallSettings& Settings() const { return RunningSettings(settings, newSettings); }
  // The effect played where the owner's character stands on the healed tower.
  engine::PrefabRef particleObject;

  // The level's lives healed.
  int GetPowerValue(int level) const override { return PerLevel(Settings().Heal, Settings().HealPerLevel, level); }
  void SetLevel(int level) override;
  void ReadSettings(const engine::json::Json& block, const std::string& powerId) override {
    ReadVariantSettings(block, settings, newSettings, powerId);
  }
  void SetDirection(const engine::Vector3& direction) override;
  void OnCollisionTower(Tower& tower) override;

 protected:
  void OnBallBehaviour() override;

 private:
  int _healPower = 1;
  float _spawnTime = 0.0f;
};

}  // namespace brelmoss
