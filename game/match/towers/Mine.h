#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace brelmoss {

class TowerMilitary;

// A mine of the military ability: an enemy ball touching its trigger dies in an explosion and
// takes the mine with it; the owner's balls pass over.
class Mine : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // A child effect shown where the mine goes off; it ends itself.
    engine::Ref<engine::GameObject> Explosion;
  };

  EditorReferences References;

  int Owner() const { return _owner; }
  void SetOwner(int ownerId, TowerMilitary* ability);
  // After `delay` the mine shrinks away in 0.2 s.
  void Destroy(float delay);

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  int _owner = -1;
  engine::Ref<TowerMilitary> _ability;
};

}  // namespace brelmoss
