#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/KindSettings.h"

namespace brelmoss {

// A hole that rolls over every cell pulling in the enemy balls near it: each pulled ball shrinks
// into it for a second and is gone, and the hole grows. When its pulls are spent (one more than
// its limit) or after 10 s it explodes once, destroying the enemy balls around it.
class BlackHoleBall : public Ball {
 public:
  struct BallSettings {
    // Pull limit at level 1 (the hole starts one pull more than that), and what each level adds.
    int BallCount = 3;
    int BallPerLevel = 1;

    template <class V>
    void Visit(V& v) {
      v("BallCount", BallCount);
      v("BallPerLevel", BallPerLevel);
    }
  };

  BallSettings settings;
  BallSettings newSettings;
  const BallSettings& Settings() const { return RunningSettings(settings, newSettings); }

  static constexpr float LIFETIME = 10.0f;
  // Seconds from the hole's creation to its first look around, and between looks.
  static constexpr float FIRST_PULL_DELAY = 0.5f;
  static constexpr float PULL_INTERVAL = 0.3f;
  static constexpr float PULL_SECONDS = 1.0f;
  // What each completed pull adds to the pull radius and to the blast radius.
  static constexpr float GROWTH_PER_PULL = 0.5f;

  // Take the owner's colour with the ball.
  std::vector<engine::Ref<engine::SpriteRenderer>> rings;
  // Scaled with the pull radius.
  engine::Ref<engine::Transform> container;

  // The level's pull limit.
  int GetPowerValue(int level) const override { return PerLevel(Settings().BallCount, Settings().BallPerLevel, level); }
  void SetLevel(int level) override;
  void ReadSettings(const engine::json::Json& block, const std::string& powerId) override {
    ReadVariantSettings(block, settings, newSettings, powerId);
  }
  void SetColor(const engine::Color& color) override;
  void OnCollisionTower(Tower& /*tower*/) override {}
  void RemapReferences(engine::ReferenceMap& map) override;

  // Starts pulling `victim` unless the limit is spent or it is being pulled already.
  void AttractBall(Ball& victim);
  // The blast, once; the balls still being pulled are let go first, so those inside it die.
  void Explodes();

  float PullRadius() const { return _radius; }
  float ExplosionRadius() const { return _explosionRadius; }
  int BallLimit() const { return _ballLimit; }
  bool HasExploded() const { return _hasExploded; }

 protected:
  void OnBallBehaviour() override;

 private:
  struct Pull {
    engine::Ref<Ball> victim;
    engine::Vector3 scale;
  };

  // One pull, a routine of its own: it ends, uncounted, when the victim dies elsewhere, and lets
  // the victim go when the hole is gone.
  static engine::Routine PullRoutine(engine::Ref<BlackHoleBall> hole, engine::Ref<Ball> victim);
  void CompletePull(Ball& victim);
  // Gives a pulled ball back its component and size, unless it is dying.
  static void Release(const Pull& pull);
  void ForgetPull(const Ball* victim);

  int _ballLimit = 3;
  float _lifetime = LIFETIME;
  float _radius = 2.0f;
  float _explosionRadius = 1.5f;
  float _aspirationDelay = FIRST_PULL_DELAY;
  bool _hasExploded = false;
  std::vector<Pull> _pulls;
};

}  // namespace brelmoss
