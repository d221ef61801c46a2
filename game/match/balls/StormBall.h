#pragma once

#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/KindSettings.h"

namespace brelmoss {

// A ball that rolls over every cell and strikes thunder at each enemy ball or tower it meets: a
// blast of radius 2 around it, then it bounces on. It is spent after its last strike.
class StormBall : public Ball {
 public:
  struct BallSettings {
    // Strikes at level 1, and what each level adds.
    int ThunderCount = 3;
    int ThunderPerLevel = 1;

    template <class V>
    void Visit(V& v) {
      v("ThunderCount", ThunderCount);
      v("ThunderPerLevel", ThunderPerLevel);
    }
  };

  BallSettings settings;
  BallSettings newSettings;
  const BallSettings& Settings() const { return RunningSettings(settings, newSettings); }
  // Played at each strike.
  std::vector<engine::Ref<engine::ParticleSystem>> thunderParticles;

  // The level's strikes.
  int GetPowerValue(int level) const override { return PerLevel(Settings().ThunderCount, Settings().ThunderPerLevel, level); }
  void SetLevel(int level) override { _thunderCount = GetPowerValue(level); }
  void ReadSettings(const engine::json::Json& block, const std::string& powerId) override {
    ReadVariantSettings(block, settings, newSettings, powerId);
  }
  void OnCollisionBall(Ball& other) override;
  void OnCollisionTower(Tower& tower) override;
  void RemapReferences(engine::ReferenceMap& map) override;

  // One strike: the blast around the ball, a bounce, one strike fewer.
  void Explodes();

 protected:
  void OnBallBehaviour() override;

 private:
  int _thunderCount = 1;
  // Sphere and disc radius of a strike.
  int _radius = 2;
};

}  // namespace brelmoss
