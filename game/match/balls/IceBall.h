#pragma once

#include "engine/io/PrefabRef.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/KindSettings.h"

namespace brelmoss {

// A ball that rolls over every cell and, at the first enemy ball or tower it meets, turns into an
// ice zone that slows the other players' balls touching it for 4 s.
class IceBall : public Ball {
 public:
  struct BallSettings {
    // Radius in units of the zone at level 1, and what each level adds.
    float Radius = 5.0f;
    float RadiusPerLevel = 0.5f;

    template <class V>
    void Visit(V& v) {
      v("Radius", Radius);
      v("RadiusPerLevel", RadiusPerLevel);
    }
  };

  BallSettings settings;
  BallSettings newSettings;
  const BallSettings& Settings() const { return RunningSettings(settings, newSettings); }
  // The ice zone template (an EffectZone).
  engine::PrefabRef IceZone;

  int GetPowerValue(int /*level*/) const override { return 0; }
  void SetLevel(int level) override { _radius = PerLevel(Settings().Radius, Settings().RadiusPerLevel, level); }
  void ReadSettings(const engine::json::Json& block, const std::string& powerId) override {
    ReadVariantSettings(block, settings, newSettings, powerId);
  }
  void OnCollisionBall(Ball& other) override;
  void OnCollisionTower(Tower& tower) override;

  // The ice zone where the ball stands, and the ball gone.
  void Explodes();
  float Radius() const { return _radius; }

 protected:
  void OnBallBehaviour() override;

 private:
  float _radius = 5.0f;
};

}  // namespace brelmoss
