#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace brelmoss {

// A text drawn under another to thicken it: every frame it copies the other's words.
class UITextThickness : public engine::MonoBehaviour {
 public:
  // Its own text, taken on wake.
  engine::Ref<engine::Text> src;
  // The text it follows.
  engine::Ref<engine::Text> target;

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace brelmoss
