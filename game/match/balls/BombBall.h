#pragma once

#include "engine/io/PrefabRef.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/KindSettings.h"

namespace brelmoss {

// A bomb that rolls over every cell and explodes on the first enemy ball or tower it meets:
// every enemy ball within its radius is destroyed, enemy towers are hit, and a disc of cells of
// that radius turns to its owner.
class BombBall : public Ball {
 public:
  struct BallSettings {
    // Blast radius in units at level 1, and what each level adds.
    float Radius = 3.0f;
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
  // The body, grown with the radius.
  engine::Ref<engine::Transform> container;
  engine::PrefabRef explosionParticle;

  int GetPowerValue(int /*level*/) const override { return 0; }
  void SetLevel(int level) override;
  void ReadSettings(const engine::json::Json& block, const std::string& powerId) override {
    ReadVariantSettings(block, settings, newSettings, powerId);
  }
  void OnCollisionBall(Ball& other) override;
  void OnCollisionTower(Tower& tower) override;
  void RemapReferences(engine::ReferenceMap& map) override;

  void Explodes();
  float Radius() const { return _radius; }

 protected:
  void OnBallBehaviour() override;

 private:
  float _radius = 3.0f;
};

}  // namespace brelmoss
