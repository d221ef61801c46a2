#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/io/PrefabRef.h"
#include "engine/render/LineRenderer.h"
#include "engine/routines/Routine.h"
#include "game/match/towers/TowerAbility.h"

namespace brelmoss {

// The laser: a volley of beams, each taking one life from the nearest enemy tower it has not shot
// yet. A second purchase while the volley runs adds its shots to the same volley; the object goes
// after the last shot.
class TowerLaser : public TowerAbility {
 public:
  struct EditorReferences {
    // The beam object: a line renderer on its root.
    engine::PrefabRef LaserPrefab;
    // Where the beam starts.
    engine::Ref<engine::Transform> LaserPointer;
    // The turret turned toward the target.
    engine::Ref<engine::Transform> LaserPointerContainer;
  };

  EditorReferences References;
  std::vector<int> LaserCountPerLevel{2, 3, 5};

  void OnActivateAbility(Player& owner, const TowerParameters& parameters) override;
  Tower* GetClosestOpponentTower(int ownerId) const { return ClosestOpponentTower(ownerId, targetedTowers); }
  int ShotsLeft() const { return _shotsLeft; }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  engine::Routine Volley();

  engine::Ref<engine::LineRenderer> _laser;
  // Shot once by this object, never again.
  std::vector<engine::Ref<Tower>> targetedTowers;
  int _shotsLeft = 0;
  bool _firing = false;
};

}  // namespace brelmoss
