#pragma once

// Pointer events of its object bound to callbacks, the way a scene wires a tap on a map tile to
// its handler without a component of its own. It takes enter, exit, down, up and click only:
// drags and the wheel pass on to the parents (a scroll view around it keeps working).

#include "engine/core/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UIEvent.h"

namespace engine {

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
 public:
  UIEvent<PointerEventData&> onPointerEnter;
  UIEvent<PointerEventData&> onPointerExit;
  UIEvent<PointerEventData&> onPointerDown;
  UIEvent<PointerEventData&> onPointerUp;
  UIEvent<PointerEventData&> onPointerClick;

  void OnPointerEnter(PointerEventData& eventData) override { onPointerEnter.Invoke(eventData); }
  void OnPointerExit(PointerEventData& eventData) override { onPointerExit.Invoke(eventData); }
  void OnPointerDown(PointerEventData& eventData) override { onPointerDown.Invoke(eventData); }
  void OnPointerUp(PointerEventData& eventData) override { onPointerUp.Invoke(eventData); }
  void OnPointerClick(PointerEventData& eventData) override { onPointerClick.Invoke(eventData); }

  void RemapReferences(ReferenceMap& map) override;
};

}  // namespace engine
