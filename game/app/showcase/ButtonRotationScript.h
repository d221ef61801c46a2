#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/EventHandlers.h"
#include "game/app/showcase/DummyScript.h"

namespace brelmoss {

// A turn button of the hats showcase: every frame while the pointer holds it down, the figure
// turns one step in the button's direction (see DummyScript::rotateDummy).
class ButtonRotationScript : public engine::MonoBehaviour,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
 public:
  // 1 or 2.
  int button = 1;
  engine::Ref<DummyScript> dummy;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Update() override;
  void OnDisable() override { _held = false; }

 private:
  bool _held = false;
};

}  // namespace brelmoss
