#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"
#include "game/match/towers/TowerAbility.h"

namespace brelmoss {

class Ball;

// The alien: a UFO comes down over the tower, hunts the nearest enemy balls and abducts them one
// by one, then flies off when its count is used up or no enemy ball is left.
class TowerAlien : public TowerAbility {
 public:
  struct EditorReferences {
    // The UFO inside the ability template, used in place.
    engine::Ref<engine::GameObject> UfoPrefab;
    // The abduction cone under the UFO.
    engine::Ref<engine::Renderer> UFOCone;
  };

  // Height of the hunt, and of the arrival and departure.
  static constexpr float HUNT_HEIGHT = 6.0f;
  static constexpr float SKY_HEIGHT = 50.0f;

  EditorReferences References;
  float UFOSpeed = 8.0f;
  std::vector<int> BallToKillPerLevels{3, 6, 10};
  int BallLeftToKill = 0;

  void OnActivateAbility(Player& owner, const TowerParameters& parameters) override;
  bool Hunting() const { return _ufoMoving; }

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Catch(Ball& ball);
  void Leave();
  engine::Routine HideCone();

  engine::Ref<engine::GameObject> _ufoInstance;
  bool _ufoMoving = false;
  engine::Ref<Ball> _targetBall;
};

}  // namespace brelmoss
