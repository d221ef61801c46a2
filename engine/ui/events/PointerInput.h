#pragma once

// The pointer part of the event system: what each pointer is over, pressing and dragging, and
// the events that follow from one frame of Input. Engine code only; EventSystem owns one.

#include <map>
#include <vector>

#include "engine/ui/events/PointerEventData.h"

namespace engine {

class EventSystem;

class PointerInput {
 public:
  // Touches while there are any, the mouse otherwise.
  void Process(EventSystem& system);
  const PointerEventData* Find(int pointerId) const;
  // Sends exits for everything hovered and forgets every pointer (the event system went away).
  void Clear();

 private:
  PointerEventData& Pointer(int pointerId, const Vector2& position, bool& created);
  void ProcessMouse(EventSystem& system);
  void ProcessTouches(EventSystem& system);
  // Unless `fresh` (a new pointer, a press, a release, a scroll), a pointer that has not moved
  // keeps what it was over.
  void Raycast(EventSystem& system, PointerEventData& data, bool fresh);
  void Press(EventSystem& system, PointerEventData& data, bool touch);
  void Release(PointerEventData& data, bool touch);
  void Drag(EventSystem& system, PointerEventData& data);
  void Scroll(PointerEventData& data);
  void ExitAndEnter(PointerEventData& data, GameObject* target);

  std::map<int, PointerEventData> _pointers;
  std::vector<RaycastResult> _results;
};

}  // namespace engine
