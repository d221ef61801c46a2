#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "game/match/towers/TowerAbility.h"

namespace brelmoss {

// The wood ability: a slingshot throws the owner's main balls one by one onto the nearest enemy
// cell, where each rolls on as a launched ball. The loss of the tower ends the volley.
class TowerWood : public TowerAbility {
 public:
  struct EditorReferences {
    // Where a slung ball starts; its parent is the slingshot turned toward the target.
    engine::Ref<engine::Transform> StartBallPosition;
  };

  EditorReferences References;
  std::vector<int> BallsPerLevel{3, 6, 8};

  void OnActivateAbility(Player& owner, const TowerParameters& parameters) override;
  void TowerDestroyed() override;

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  engine::Routine Volley();
  // One main ball of the owner flying from the slingshot to `target`.
  void Sling(const engine::Vector3& target);
};

}  // namespace brelmoss
