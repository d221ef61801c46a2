#pragma once

// What the event system tells a handler about a pointer (the mouse, or one finger), and the state
// it keeps about that pointer between frames. Handlers read it; the event system writes it. A
// handler may pass it on by name (SendMessage("OnDrag", eventData)) to a scroll view.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/RaycastResult.h"

namespace engine {

class Camera;

// The data of events that are not about a pointer (selection).
class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  bool used() const { return _used; }
  // Marks the event as dealt with, for handlers that share it.
  void Use() { _used = true; }
  void Reset() { _used = false; }

 private:
  bool _used = false;
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left, Right, Middle };

  // -1, -2, -3 for the left, right and middle mouse buttons; a finger's id for a touch.
  int pointerId = -1;
  InputButton button = InputButton::Left;
  // Screen pixels from the bottom-left; delta is the movement since the last frame.
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  // The mouse wheel this frame; positive y scrolls up.
  Vector2 scrollDelta;
  // Presses of the same object in quick succession (a double click is 2).
  int clickCount = 0;
  // Unscaled seconds of the last press.
  float clickTime = 0.0f;
  // A click is still possible: the pointer went down and has not started a drag.
  bool eligibleForClick = false;
  bool dragging = false;
  // Off: a drag starts on the first movement instead of after the event system's threshold.
  bool useDragThreshold = true;

  // The object under the pointer that got the enter event, and every object entered up its parents.
  Ref<GameObject> pointerEnter;
  std::vector<Ref<GameObject>> hovered;
  // The object the press went to (a down or click handler) and the object hit by the press.
  Ref<GameObject> rawPointerPress;
  // The object receiving the drag.
  Ref<GameObject> pointerDrag;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  GameObject* pointerPress() const { return _pointerPress.get(); }
  // The object pressed before the current one (for counting clicks).
  GameObject* lastPress() const { return _lastPress.get(); }
  void SetPointerPress(GameObject* pressed);

  // The camera of the raycaster that found the pressed object.
  Camera* pressEventCamera() const;
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
  bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }

 private:
  Ref<GameObject> _pointerPress;
  Ref<GameObject> _lastPress;
};

}  // namespace engine
