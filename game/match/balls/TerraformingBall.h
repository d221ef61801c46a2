#pragma once

#include <vector>

#include "game/match/balls/Ball.h"
#include "game/match/balls/KindSettings.h"

namespace brelmoss {

// A ball that rolls over every cell to the edge of the land and builds a disc of new ground there:
// the cells of the disc that exist turn to its owner, the missing ones are made and pay a coin
// each. Then it is gone.
class TerraformingBall : public Ball {
 public:
  struct BallSettings {
    // Radius in cells of the disc at level 1, and what each level adds.
    float Scale = 2.0f;
    float ScalePerLevel = 0.5f;

    template <class V>
    void Visit(V& v) {
      v("Scale", Scale);
      v("ScalePerLevel", ScalePerLevel);
    }
  };

  BallSettings settings;
  BallSettings newSettings;
  const BallSettings& Settings() const { return RunningSettings(settings, newSettings); }
  // Grown with the level.
  engine::Ref<engine::Transform> container;
  // One more is shown per level, the last never.
  std::vector<engine::Ref<engine::GameObject>> LevelBlocks;

  int GetPowerValue(int /*level*/) const override { return 0; }
  void SetLevel(int level) override;
  void ReadSettings(const engine::json::Json& block, const std::string& powerId) override {
    ReadVariantSettings(block, settings, newSettings, powerId);
  }
  void RemapReferences(engine::ReferenceMap& map) override;

  // The disc of land around the ball, and the ball gone.
  void CreateLands();

 protected:
  void OnBallBehaviour() override;

 private:
  float _radius = 2.0f;
};

}  // namespace brelmoss
