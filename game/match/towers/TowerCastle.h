#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/io/PrefabRef.h"
#include "game/match/towers/TowerAbility.h"

namespace brelmoss {

// The castle: a turning ring of shields around the tower. Each hit on the tower breaks one shield
// (the hit still costs a life); the castle goes with its last shield or with its tower. A purchase
// while it stands adds shields.
class TowerCastle : public TowerAbility {
 public:
  struct EditorReferences {
    // The ring; its children are the shields.
    engine::Ref<engine::Transform> ShieldsContainter;
    // One shield; its first child is the shield model.
    engine::PrefabRef ShieldPrefab;
    engine::PrefabRef ShieldExplosionPrefab;
  };

  // Smallest scale of a shield model, however crowded the ring.
  static constexpr float MIN_SHIELD_SCALE = 0.2f;

  EditorReferences References;
  int TowerShieldsCount = 0;
  std::vector<int> DefenseLives{1, 3, 5};

  void OnActivateAbility(Player& owner, const TowerParameters& parameters) override;
  void OnTowerHit() override;
  void TowerDestroyed() override { DestroyAbility(); }
  // The shields now in the ring.
  std::vector<engine::GameObject*> Shields() const;

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Awake() override;

 private:
  // Exactly TowerShieldsCount shields, spread evenly round the ring.
  void UpdateRing();
};

}  // namespace brelmoss
