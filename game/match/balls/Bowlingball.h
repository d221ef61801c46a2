#pragma once

#include "game/match/balls/Ball.h"
#include "game/match/balls/KindSettings.h"

namespace brelmoss {

// A heavy ball that rolls straight over everything and off the edge of the board: each enemy ball
// it meets is destroyed, and each ball or tower it meets knocks down a disc of cells around it.
// Ten enemy balls knocked out make the local player's strike.
class Bowlingball : public Ball {
 public:
  // One record, for both variants.
  struct BallSettings {
    // Size and knock-down radius at level 1, and what each level adds.
    float Scale = 2.0f;
    float ScalePerLevel = 0.5f;

    template <class V>
    void Visit(V& v) {
      v("Scale", Scale);
      v("ScalePerLevel", ScalePerLevel);
    }
  };

  // Enemy balls knocked out past which the local player scores a strike.
  static constexpr int STRIKE_AFTER = 9;

  BallSettings settings;
  // The rolling model.
  engine::Ref<engine::Transform> BallTransform;
  // Grown with the level.
  engine::Ref<engine::Transform> container;

  int GetPowerValue(int /*level*/) const override { return 0; }
  void SetLevel(int level) override;
  // Reads the "settings" record only.
  void ReadSettings(const engine::json::Json& block, const std::string& powerId) override;
  void OnCollisionBall(Ball& other) override;
  void OnCollisionTower(Tower& tower) override;
  void RemapReferences(engine::ReferenceMap& map) override;

  // The knock-down: the disc of cells around the ball, no sphere.
  void Explodes();
  int BallExploded() const { return _ballExploded; }

 protected:
  void OnBallBehaviour() override;
  // The roll of the model, after every ball has moved.
  void LateUpdate() override;

 private:
  float _radius = 2.0f;
  int _ballExploded = 0;
  float _rotation = 0.0f;
};

}  // namespace brelmoss
