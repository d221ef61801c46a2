#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/io/PrefabRef.h"
#include "game/match/towers/TowerAbility.h"

namespace brelmoss {

// The heal ability: sends a drone to the owner's weakest tower (the nearest among equals) and is
// gone at once; the drone heals on landing.
class TowerHeal : public TowerAbility {
 public:
  struct EditorReferences {
    // A Healer on its root.
    engine::PrefabRef HealerPrefab;
    engine::Ref<engine::Transform> HealerStartPoint;
  };

  EditorReferences References;
  std::vector<int> HeartsByLevel{1, 2, 3};

  void OnActivateAbility(Player& owner, const TowerParameters& parameters) override;
  int GetHeart(int /*level*/) const { return GetByLevel(HeartsByLevel, Level()); }

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
