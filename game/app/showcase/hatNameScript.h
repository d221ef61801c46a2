#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/app/showcase/DummyScript.h"

namespace brelmoss {

// The label of the hats showcase: every frame, while the figure wears a hat, the text mesh on this
// object shows the hat object's name without its last nine characters. A name of nine characters
// or fewer shows nothing.
class hatNameScript : public engine::MonoBehaviour {
 public:
  engine::Ref<DummyScript> dummy;

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Update() override;
};

}  // namespace brelmoss
