#pragma once

// An on/off control: a click flips it (while interactable), onValueChanged tells the new value.
// Its `graphic` (the check mark) is shown while it is on. In a group, switching it on switches
// the group's others off.

#include "engine/core/Ref.h"
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<bool> onValueChanged;

  bool isOn() const { return _isOn; }
  // Notifies when the value changes.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  Graphic* graphic() const { return _graphic.get(); }
  void SetGraphic(Graphic* graphic);
  ToggleGroup* group() const { return _group.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;

  void RemapReferences(ReferenceMap& map) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool _isOn = false;
  Ref<Graphic> _graphic;
  Ref<ToggleGroup> _group;
};

}  // namespace engine
