/*
 * Passes one reference map through all five events; an event added to the type needs its own call
 * here.
 */
#include "engine/ui/events/EventTrigger.h"

namespace engine {

void EventTrigger::RemapReferences(ReferenceMap& map) {
  onPointerEnter.RemapReferences(map);
  onPointerExit.RemapReferences(map);
  onPointerDown.RemapReferences(map);
  onPointerUp.RemapReferences(map);
  onPointerClick.RemapReferences(map);
}

}  // namespace engine
