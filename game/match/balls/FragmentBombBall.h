#pragma once

#include "engine/io/AssetRef.h"
#include "game/match/balls/BallParameters.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/KindSettings.h"

namespace brelmoss {

// A bomb that rolls over every cell and, at the first enemy ball (which it destroys) or tower it
// meets, explodes with radius 2 and scatters small bombs of its owner that go on rolling. It
// explodes once; its hidden shell goes two seconds later.
class FragmentBombBall : public Ball {
 public:
  struct BallSettings {
    // The power of the small bombs; only the old-variant record's is used, in both variants.
    engine::AssetRef<BallParameters> SmallBombParameter;
    // Small bombs at level 1, and what each level adds.
    int BallCount = 3;
    int BallPerLevel = 1;

    template <class V>
    void Visit(V& v) {
      v("SmallBombParameter", SmallBombParameter);
      v("BallCount", BallCount);
      v("BallPerLevel", BallPerLevel);
    }
  };

  BallSettings settings;
  BallSettings newSettings;
  const BallSettings& Settings() const { return RunningSettings(settings, newSettings); }

  // The small bombs' level: with the default record it leaves them no bombs of their own.
  static constexpr int SMALL_BOMB_LEVEL = -2;
  static constexpr float EXPLODED_SHELL_SECONDS = 2.0f;
  static constexpr float RADIUS = 2.0f;

  // The level's small bombs.
  int GetPowerValue(int level) const override { return PerLevel(Settings().BallCount, Settings().BallPerLevel, level); }
  void SetLevel(int level) override;
  void ReadSettings(const engine::json::Json& block, const std::string& powerId) override {
    ReadVariantSettings(block, settings, newSettings, powerId);
  }
  void OnCollisionBall(Ball& other) override;
  void OnCollisionTower(Tower& tower) override;

  // The explosion, once: the blast, the small bombs, then the hidden shell goes after a while.
  void Explodes();
  bool HasExploded() const { return _hasExploded; }

 protected:
  void OnBallBehaviour() override;

 private:
  int _ballCount = 1;
  // A contact in the shell's last seconds, or a second contact of the exploding frame, must not
  // set it off again.
  bool _hasExploded = false;
};

}  // namespace brelmoss
