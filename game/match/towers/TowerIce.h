#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/io/PrefabRef.h"
#include "engine/routines/Routine.h"
#include "game/match/towers/TowerAbility.h"

namespace brelmoss {

// The ice ability: an ice ball flies from above the tower to the nearest enemy cell and leaves an
// ice zone there that slows the other participants' balls. A new purchase starts over, the ice
// ball in flight going.
class TowerIce : public TowerAbility {
 public:
  struct EditorReferences {
    engine::PrefabRef IceBallPrefab;
    engine::Ref<engine::Transform> IceBallStartPos;
    // An EffectZone on its root.
    engine::PrefabRef IceZonePrefab;
  };

  std::vector<float> RadiusPerLevel{2.0f, 4.0f, 6.0f};
  EditorReferences References;

  float GetRadius() const { return GetByLevel(RadiusPerLevel, Level()); }
  void OnActivateAbility(Player& owner, const TowerParameters& parameters) override;

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  engine::Routine Throw();

  engine::Ref<engine::GameObject> _iceBall;
};

}  // namespace brelmoss
