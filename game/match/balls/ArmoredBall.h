#pragma once

#include "engine/fx/ParticleSystem.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/KindSettings.h"

namespace brelmoss {

// A ball that converts and bounces like the main ball and shrugs off effect hits: each blast or
// killing ability takes one life, and only a hit with no life left destroys it. Kills that do not
// go through DestroyBallFromEffect ignore the armour.
class ArmoredBall : public Ball {
 public:
  struct BallSettings {
    // Hits survived at level 1, and what each level adds.
    int Life = 1;
    int LifePerLevel = 1;

    template <class V>
    void Visit(V& v) {
      v("Life", Life);
      v("LifePerLevel", LifePerLevel);
    }
  };

  BallSettings settings;
  BallSettings newSettings;
  const BallSettings& Settings() const { return RunningSettings(settings, newSettings); }
  // Played at each hit.
  engine::Ref<engine::ParticleSystem> hitParticle;

  // The level's hits survived.
  int GetPowerValue(int level) const override { return PerLevel(Settings().Life, Settings().LifePerLevel, level); }
  void SetLevel(int level) override { _life = GetPowerValue(level); }
  void ReadSettings(const engine::json::Json& block, const std::string& powerId) override {
    ReadVariantSettings(block, settings, newSettings, powerId);
  }
  void DestroyBallFromEffect(int effectOwnerId, bool fx) override;
  void RemapReferences(engine::ReferenceMap& map) override;

  int Life() const { return _life; }

 protected:
  void OnBallBehaviour() override;

 private:
  int _life = 3;
};

}  // namespace brelmoss
