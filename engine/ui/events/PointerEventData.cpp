/*
 * Keeps the press history used to count clicks, and finds the camera behind a press.
 */
#include "engine/ui/events/PointerEventData.h"

#include "engine/ui/events/BaseRaycaster.h"

namespace engine {

void PointerEventData::SetPointerPress(GameObject* pressed) {
  // Clearing twice must not lose the last press: after A, null, null it is still A.
  if (_pointerPress.get() == pressed) return;
  _lastPress = _pointerPress;
  _pointerPress = pressed;
}

Camera* PointerEventData::pressEventCamera() const {
  BaseRaycaster* module = pointerPressRaycast.module.get();
  return module ? module->eventCamera() : nullptr;
}

}  // namespace engine
