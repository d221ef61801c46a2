#pragma once

#include "engine/fx/ParticleSystem.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/KindSettings.h"

namespace brelmoss {

// A ball that jumps instead of rolling: each jump heads for an enemy cell 3 to 5 units away when
// one lies there, and its landing blasts a radius of 1.5. Jumps get lower and shorter as they run
// out; it is spent after its last landing. It never probes cells nor bounces off the edge.
class BounceBall : public Ball {
 public:
  struct BallSettings {
    // Jumps at level 1, and what each level adds.
    int Bounce = 5;
    int BouncePerLevel = 1;

    template <class V>
    void Visit(V& v) {
      v("Bounce", Bounce);
      v("BouncePerLevel", BouncePerLevel);
    }
  };

  BallSettings settings;
  BallSettings newSettings;
  const BallSettings& Settings() const { return RunningSettings(settings, newSettings); }

  static constexpr int TARGET_TRIES = 100;
  static constexpr float LANDING_RADIUS = 1.5f;

  // Played at each landing.
  engine::Ref<engine::ParticleSystem> bounceParticle;

  // The level's jumps.
  int GetPowerValue(int level) const override { return PerLevel(Settings().Bounce, Settings().BouncePerLevel, level); }
  void SetLevel(int level) override { _bounceCount = GetPowerValue(level); }
  void ReadSettings(const engine::json::Json& block, const std::string& powerId) override {
    ReadVariantSettings(block, settings, newSettings, powerId);
  }
  void RemapReferences(engine::ReferenceMap& map) override;

  int BounceCount() const { return _bounceCount; }
  bool IsBouncing() const { return _isBouncing; }

 protected:
  void OnBallBehaviour() override;

 private:
  void Land(const engine::Vector3& target);

  int _bounceCount = 1;
  bool _isBouncing = false;
};

}  // namespace brelmoss
