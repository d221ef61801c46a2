#pragma once

#include "engine/io/PrefabRef.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/KindSettings.h"

namespace brelmoss {

// A large ball that rolls over every cell converting the enemy cells it enters (without reward);
// after its last conversion, or at the first enemy ball or tower it meets, it explodes: the enemy
// balls around it change sides to its owner and a small disc of cells turns to its owner.
class ConvertBall : public Ball {
 public:
  struct BallSettings {
    // Radius in units within which balls change sides at level 1 (half of it, rounded, is the disc of cells), and what each level adds.
    float Radius = 3.0f;
    float RadiusPerLevel = 0.5f;
    // Conversions before it explodes at level 1, and what each level adds.
    int Life = 10;
    int LifePerLevel = 1;

    template <class V>
    void Visit(V& v) {
      v("Radius", Radius);
      v("RadiusPerLevel", RadiusPerLevel);
      v("Life", Life);
      v("LifePerLevel", LifePerLevel);
    }
  };

  BallSettings settings;
  BallSettings newSettings;
  const BallSettings& Settings() const { return RunningSettings(settings, newSettings); }
  // Grown with the radius.
  engine::Ref<engine::Transform> container;
  engine::Ref<engine::Transform> trailParticle;
  // Played where it explodes.
  engine::PrefabRef particle;

  int GetPowerValue(int /*level*/) const override { return 0; }
  void SetLevel(int level) override;
  void ReadSettings(const engine::json::Json& block, const std::string& powerId) override {
    ReadVariantSettings(block, settings, newSettings, powerId);
  }
  void OnCollisionBall(Ball& other) override;
  void OnCollisionTower(Tower& tower) override;
  void RemapReferences(engine::ReferenceMap& map) override;

  void Explodes();
  int Lifetime() const { return _lifetime; }

 protected:
  void OnBallBehaviour() override;

 private:
  float _radius = 3.0f;
  int _lifetime = 10;
  int _maxLifetime = 10;
};

}  // namespace brelmoss
