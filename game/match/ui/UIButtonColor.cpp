/*
 * One flag drives both the button's interactable state and the colours of two graphic groups.
 */
#include "game/match/ui/UIButtonColor.h"

#include "engine/core/ReferenceMap.h"

namespace brelmoss {

void UIButtonColor::SetEnabled(bool state) {
  if (button) button->SetInteractable(state);
  const ColorSet& set = state ? normalSet : disabledSet;
  // Empty slots in a group are skipped, so the remaining graphics still change colour.
  for (const auto& graphic : color1Graphics)
    if (graphic) graphic->SetColor(set.color1);
  for (const auto& graphic : color2Graphics)
    if (graphic) graphic->SetColor(set.color2);
}

void UIButtonColor::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(button);
  map.Remap(color1Graphics);
  map.Remap(color2Graphics);
}

}  // namespace brelmoss
