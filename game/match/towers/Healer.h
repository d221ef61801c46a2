#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace brelmoss {

class Player;
class Tower;

// The heal drone: it takes off, flies to its target tower at its own height, lands there and
// heals it, then sinks away. A drone whose target is lost before it lands stops where it is and
// heals nothing.
class Healer : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::Transform> TopFan;
    engine::Ref<engine::Transform> BackFan;
    // Shown and left behind on landing; it ends itself.
    engine::Ref<engine::GameObject> HealParticles;
  };

  EditorReferences References;
  // Units per second in flight.
  float Speed = 6.0f;
  // Degrees per frame of the fans in flight.
  float FanSpeed = 33.0f;

  void Init(Player& owner, int healCount, Tower* targetTower);
  // The target's spot at the drone's own height.
  engine::Vector3 FlatTarget() const;
  bool Moving() const { return _moving; }

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Land();

  engine::Ref<Player> _owner;
  engine::Ref<Tower> _targetTower;
  int _healCount = 1;
  bool _moving = false;
  float _startHeight = 0.0f;
};

}  // namespace brelmoss
