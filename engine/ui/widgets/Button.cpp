/*
 * Turns a left click into Press, which raises onClick only while the button is active and
 * interactable, so clicks and calls from code meet the same checks.
 */
#include "engine/ui/widgets/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::RemapReferences(ReferenceMap& map) {
  Selectable::RemapReferences(map);
  onClick.RemapReferences(map);
}

}  // namespace engine
