#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace brelmoss {

// The figure of the hats showcase, which the showcase buttons turn.
class DummyScript : public engine::MonoBehaviour {
 public:
  // The hat the figure wears, or none.
  engine::Ref<engine::GameObject> hat;

  // Direction 1 turns the figure 2 degrees about its y axis, direction 2 back by 2 degrees; other
  // values do nothing.
  void rotateDummy(int direction);

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
