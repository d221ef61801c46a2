/*
 * Turns pointer, selection and canvas group events into one visual state and tints the target
 * graphic to match. The handlers only set or clear three flags and then call DoStateTransition,
 * which asks currentSelectionState to rank those flags together with IsInteractable. Changes from
 * handlers fade, while new colours, a new graphic or enabling apply at once. Selection goes
 * through the event system: Select asks for it, and _hasSelection changes when OnSelect or
 * OnDeselect arrives.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {

// A copy starts untouched by any pointer.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      _interactable(other._interactable),
      _transition(other._transition),
      _colors(other._colors),
      _targetGraphic(other._targetGraphic) {}

void Selectable::Awake() {
  if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool interactable) {
  if (_interactable == interactable) return;
  _interactable = interactable;
  // Tested through IsInteractable, so a canvas group's block drops the held press too. Otherwise
  // the control could come back looking pressed.
  if (!IsInteractable()) _pointerDown = false;
  // Clears the selection only if this control holds it; another control's selection must stay.
  if (!interactable && EventSystem::current() && EventSystem::current()->currentSelectedGameObject() == gameObject()) {
    EventSystem::current()->SetSelectedGameObject(nullptr);
  }
  DoStateTransition(false);
}

void Selectable::SetColors(const ColorBlock& colors) {
  _colors = colors;
  DoStateTransition(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  _targetGraphic = graphic;
  DoStateTransition(true);
}

bool Selectable::IsInteractable() const {
  // The object is checked first because GroupsAllowInteraction takes it by reference.
  return _interactable && gameObject() && CanvasGroup::GroupsAllowInteraction(*gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  // The order is the priority. Pressed, selected and hovered together give Pressed; after the
  // release the same control shows Selected, not Highlighted.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_pointerDown) return SelectionState::Pressed;
  if (_hasSelection) return SelectionState::Selected;
  if (_pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  EventSystem* system = EventSystem::current();
  // A request made while another selection is being processed is dropped, not queued.
  if (!system || system->alreadySelecting()) return;
  system->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) Select();
  _pointerDown = true;
  DoStateTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  _pointerDown = false;
  DoStateTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _pointerInside = true;
  DoStateTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  _pointerInside = false;
  DoStateTransition(false);
}

void Selectable::OnSelect(BaseEventData&) {
  _hasSelection = true;
  DoStateTransition(false);
}

void Selectable::OnDeselect(BaseEventData&) {
  _hasSelection = false;
  DoStateTransition(false);
}

// Clears the flags so that enabling again does not start from an old hover or press. The tint goes
// to white directly, since DoStateTransition does nothing on an inactive control and would apply
// normalColor.
void Selectable::OnDisable() {
  _pointerInside = false;
  _pointerDown = false;
  _hasSelection = false;
  if (Graphic* graphic = _targetGraphic.get(); graphic && _transition == Transition::ColorTint) {
    graphic->CrossFadeColor(Color::white, 0.0f, true, true);
  }
}

void Selectable::DoStateTransition(bool instant) {
  Graphic* graphic = _targetGraphic.get();
  if (!graphic || _transition != Transition::ColorTint || !isActiveAndEnabled()) return;
  Color tint = _colors.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal:
      break;
    case SelectionState::Highlighted:
      tint = _colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = _colors.pressedColor;
      break;
    case SelectionState::Selected:
      tint = _colors.selectedColor;
      break;
    case SelectionState::Disabled:
      tint = _colors.disabledColor;
      break;
  }
  graphic->CrossFadeColor(tint * _colors.colorMultiplier, instant ? 0.0f : _colors.fadeDuration, true, true);
}

void Selectable::RemapReferences(ReferenceMap& map) { map.Remap(_targetGraphic); }

}  // namespace engine
