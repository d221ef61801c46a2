/*
 * Holds an on/off value, shows or hides its check mark at once, and keeps its group informed.
 * Clicks and setters meet in Set, which consults the group before changing anything. Membership
 * follows the enabled state: OnEnable registers and OnDisable unregisters.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

void Toggle::SetGraphic(Graphic* graphic) {
  _graphic = graphic;
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (_group) _group->UnregisterToggle(*this);
  _group = group;
  if (_group && isActiveAndEnabled()) {
    _group->RegisterToggle(*this);
    if (_isOn) _group->NotifyToggleOn(*this, true);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (_isOn == on) return;
  // The group's rules apply only while both the group and this toggle are active.
  ToggleGroup* inGroup = _group && _group->isActiveAndEnabled() && isActiveAndEnabled() ? _group.get() : nullptr;
  // The last toggle on in a group that forbids switching off stays on.
  if (!on && inGroup && !inGroup->allowSwitchOff() && inGroup->ActiveToggles().size() <= 1) return;
  // Must precede NotifyToggleOn: with this toggle already counted as on, the previous one is no
  // longer the last and may switch off.
  _isOn = on;
  if (on && inGroup) inGroup->NotifyToggleOn(*this, notify);
  ShowGraphic();
  if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic() {
  if (Graphic* check = _graphic.get()) check->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (_group) _group->RegisterToggle(*this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (_group) _group->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void Toggle::RemapReferences(ReferenceMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(_graphic);
  map.Remap(_group);
  onValueChanged.RemapReferences(map);
}

}  // namespace engine
