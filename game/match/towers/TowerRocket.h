#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/io/PrefabRef.h"
#include "engine/routines/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "game/match/towers/TowerAbility.h"

namespace brelmoss {

// The rocket: a salvo of rockets, each jumping onto the nearest enemy tower not aimed at yet and
// taking one life there. A second purchase while the salvo runs adds its rockets to it; the object
// goes after the last launch, and rockets in flight still land.
class TowerRocket : public TowerAbility {
 public:
  struct EditorReferences {
    // A Rocket on its root.
    engine::PrefabRef RocketPrefab;
    // Where a rocket lands; an effect that ends itself.
    engine::PrefabRef ExplosionPrefab;
    // Turned toward the target; its children are the launch points.
    engine::Ref<engine::Transform> RocketPositionsContainer;
  };

  EditorReferences References;
  std::vector<int> RocketPerLevel{1, 2, 3};
  // The flight's easing.
  engine::AnimationCurve EasingCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  void OnActivateAbility(Player& owner, const TowerParameters& parameters) override;
  Tower* GetClosestOpponentTower(int ownerId) const { return ClosestOpponentTower(ownerId, targetedTowers); }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  engine::Routine Salvo();
  void Launch(Tower& target);

  std::vector<engine::Ref<Tower>> targetedTowers;
  int _rocketsLeft = 0;
  bool _firing = false;
};

// A rocket in flight faces its direction of travel.
class Rocket : public engine::MonoBehaviour {
 public:
  engine::Vector3 lastPosition;

 protected:
  void Start() override { lastPosition = transform()->position(); }
  void Update() override;
};

}  // namespace brelmoss
