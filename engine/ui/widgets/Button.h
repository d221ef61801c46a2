#pragma once

// A control that raises onClick when clicked with the primary button while it is interactable.

#include "engine/ui/events/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // What a click does, for code: nothing unless active and interactable.
  void Press();

  void RemapReferences(ReferenceMap& map) override;
};

}  // namespace engine
