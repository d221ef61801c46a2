#pragma once

#include "engine/fx/ParticleSystem.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/KindSettings.h"

namespace brelmoss {

// A ball that converts and bounces like the main ball and earns its owner more coins for each
// conversion; it rolls as it goes and sparkles at each conversion.
class GoldBall : public Ball {
 public:
  struct BallSettings {
    // Coins per conversion at level 1, and what each level adds.
    int Gold = 2;
    int GoldPerLevel = 1;

    template <class V>
    void Visit(V& v) {
      v("Gold", Gold);
      v("GoldPerLevel", GoldPerLevel);
    }
  };

  BallSettings settings;
  BallSettings newSettings;
  const BallSettings& Settings() const { return RunningSettings(settings, newSettings); }
  // Played after each conversion.
  engine::Ref<engine::ParticleSystem> particleObject;

  // The level's coins per conversion.
  int GetPowerValue(int level) const override { return PerLevel(Settings().Gold, Settings().GoldPerLevel, level); }
  void SetLevel(int level) override { _goldRewardPerInvade = GetPowerValue(level); }
  void ReadSettings(const engine::json::Json& block, const std::string& powerId) override {
    ReadVariantSettings(block, settings, newSettings, powerId);
  }
  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void OnBallBehaviour() override;
  void OnConvertStep(BoardCell& cell) override;
};

}  // namespace brelmoss
