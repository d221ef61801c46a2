#pragma once

#include "game/match/balls/Ball.h"
#include "game/match/balls/KindSettings.h"

namespace brelmoss {

// A big ball that converts and bounces like the main ball, but each enemy cell it runs into also
// converts the square around it (without reward) when the ball is large enough.
class SizeBall : public Ball {
 public:
  struct BallSettings {
    // Diameter in cells at level 1, and what each level adds; half of it, rounded, is the
    // half-width of the square converted at each hit.
    float Size = 2.0f;
    float SizePerLevel = 0.5f;

    template <class V>
    void Visit(V& v) {
      v("Size", Size);
      v("SizePerLevel", SizePerLevel);
    }
  };

  BallSettings settings;
  BallSettings newSettings;
  const BallSettings& Settings() const { return RunningSettings(settings, newSettings); }
  // Scaled with the ball.
  engine::Ref<engine::Transform> particleTransform;

  // The level's size in percent.
  int GetPowerValue(int level) const override;
  void SetLevel(int level) override;
  void ReadSettings(const engine::json::Json& block, const std::string& powerId) override {
    ReadVariantSettings(block, settings, newSettings, powerId);
  }
  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void OnBallBehaviour() override;
  void OnConvertStep(BoardCell& cell) override;

 private:
  float _radius = 1.0f;
};

}  // namespace brelmoss
