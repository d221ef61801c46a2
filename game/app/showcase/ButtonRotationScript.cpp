#include "game/app/showcase/ButtonRotationScript.h"

#include "engine/core/ReferenceMap.h"

namespace brelmoss {

void ButtonRotationScript::OnPointerDown(engine::PointerEventData& /*eventData*/) { _held = true; }

void ButtonRotationScript::OnPointerUp(engine::PointerEventData& /*eventData*/) { _held = false; }

void ButtonRotationScript::Update() {
  if (_held && dummy) dummy->rotateDummy(button);
}

void ButtonRotationScript::RemapReferences(engine::ReferenceMap& map) {
  engine::MonoBehaviour::RemapReferences(map);
  map.Remap(dummy);
}

}  // namespace brelmoss
