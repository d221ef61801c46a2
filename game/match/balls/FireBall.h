#pragma once

#include "game/match/balls/Ball.h"
#include "game/match/balls/KindSettings.h"

namespace brelmoss {

// A burning ball that rolls over every cell and converts each enemy cell it crosses (without
// reward), burning down by one at each: while it is still large, the square around the cell burns
// too. It goes out after its last conversion.
class FireBall : public Ball {
 public:
  struct BallSettings {
    // Conversions before it goes out at level 1, and what each level adds.
    int Life = 10;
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
  // The flame, shrunk as the ball burns down.
  engine::Ref<engine::Transform> container;

  int GetPowerValue(int /*level*/) const override { return 0; }
  void SetLevel(int level) override;
  void ReadSettings(const engine::json::Json& block, const std::string& powerId) override {
    ReadVariantSettings(block, settings, newSettings, powerId);
  }
  void RemapReferences(engine::ReferenceMap& map) override;

  int Lifetime() const { return _lifetime; }

 protected:
  void OnBallBehaviour() override;

 private:
  int _maxLifetime = 10;
  int _lifetime = 10;
  float _startingScale = 1.0f;
};

}  // namespace brelmoss
