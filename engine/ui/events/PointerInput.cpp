/*
 * Turns one frame of Input into pointer events, keeping a PointerEventData per mouse button or
 * finger in a map between frames. For each pointer the path is the same: Pointer updates position
 * and delta, Raycast finds the object on top, then Press or Release, ExitAndEnter and Drag act on
 * that result. The order matters, because Press records the state that Release and Drag later
 * read. Handlers run in the middle of all this and may destroy objects, so what lasts between
 * frames is held in Ref and looked up again.
 */
#include "engine/ui/events/PointerInput.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace engine {
namespace {

using Button = PointerEventData::InputButton;

// Presses of one object closer together than this count as a double click.
constexpr float kDoubleClickTime = 0.3f;

// Links the id a pointer is stored under to the button number Input expects. The ids are negative
// to stay apart from fingers, which ProcessTouches recognises by an id of 0 or more.
struct MouseButton {
  int pointerId;
  int inputButton;
  Button button;
};
constexpr MouseButton kMouseButtons[] = {{-1, 0, Button::Left}, {-2, 1, Button::Right}, {-3, 2, Button::Middle}};

// Climbs from `a` until it meets an object that also holds `b`: for two buttons in one panel, the
// panel. Null when either is null or they share no parent.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* at = a->transform(); at; at = at->parent()) {
    if (b->transform()->IsChildOf(at)) return at->gameObject();
  }
  return nullptr;
}

}  // namespace

// Map entries do not move when others are added or removed, so the pointer stays valid until its
// own entry is erased.
const PointerEventData* PointerInput::Find(int pointerId) const {
  auto found = _pointers.find(pointerId);
  return found == _pointers.end() ? nullptr : &found->second;
}

PointerEventData& PointerInput::Pointer(int pointerId, const Vector2& position, bool& created) {
  auto [entry, inserted] = _pointers.try_emplace(pointerId);
  created = inserted;
  PointerEventData& data = entry->second;
  // A new pointer starts where it is first seen, so its first delta is zero and not a jump from
  // the origin. First seen at (400, 300) it moves (0, 0); at (405, 300) in the next frame, (5, 0).
  if (inserted) {
    data.pointerId = pointerId;
    data.position = position;
  }
  data.Reset();
  data.delta = position - data.position;
  data.position = position;
  return data;
}

void PointerInput::Process(EventSystem& system) {
  if (Input::touchCount() > 0) {
    ProcessTouches(system);
  } else {
    ProcessMouse(system);
  }
}

void PointerInput::Raycast(EventSystem& system, PointerEventData& data, bool fresh) {
  // A pointer that stands still over what it was over finds the same: the raycast goes through
  // every graphic, so a frame that changes nothing for it skips it.
  const Ref<GameObject>& was = data.pointerCurrentRaycast.gameObject;
  // Tells a cast that hit nothing from a hit whose object has since been destroyed. Both give a
  // null `over`, but the second still has a handle and needs a new cast.
  const bool overNothing = was.handle() == ObjectHandle{};
  const GameObject* over = was.get();
  const bool stillThere = over && over->activeInHierarchy() && !over->isDestroyPending();
  if (!fresh && data.delta == Vector2::zero && (overNothing || stillThere)) return;
  _results.clear();
  system.RaycastAll(data, _results);
  data.pointerCurrentRaycast = _results.empty() ? RaycastResult{} : _results.front();
}

void PointerInput::ProcessMouse(EventSystem& system) {
  Vector3 mouse = Input::mousePosition();
  Vector2 position{mouse.x, mouse.y};
  bool created = false;
  PointerEventData& left = Pointer(-1, position, created);
  left.button = Button::Left;
  left.scrollDelta = Input::mouseScrollDelta();
  bool clicked = left.scrollDelta != Vector2::zero;
  for (const MouseButton& mouseButton : kMouseButtons) {
    clicked = clicked || Input::GetMouseButtonDown(mouseButton.inputButton) ||
              Input::GetMouseButtonUp(mouseButton.inputButton);
  }
  // One cast serves all three buttons, since they share the position.
  Raycast(system, left, created || clicked);
  RaycastResult hit = left.pointerCurrentRaycast;

  for (const MouseButton& mouseButton : kMouseButtons) {
    // `left` stays valid while this adds the other buttons to the map.
    PointerEventData& data = mouseButton.pointerId == -1 ? left : Pointer(mouseButton.pointerId, position, created);
    data.button = mouseButton.button;
    data.pointerCurrentRaycast = hit;
    // Press comes before Release, so a button that goes down and up within one frame still makes a
    // click.
    if (Input::GetMouseButtonDown(mouseButton.inputButton)) Press(system, data, false);
    if (Input::GetMouseButtonUp(mouseButton.inputButton)) Release(data, false);
    // Hover belongs to the left pointer alone; otherwise one mouse movement would send enter and
    // exit once per button.
    if (mouseButton.pointerId == -1) ExitAndEnter(data, hit.gameObject.get());
    Drag(system, data);
  }
  Scroll(left);
}

void PointerInput::ProcessTouches(EventSystem& system) {
  std::set<int> down;
  for (int i = 0; i < Input::touchCount(); ++i) {
    Touch touch = Input::GetTouch(i);
    bool created = false;
    PointerEventData& data = Pointer(touch.fingerId, touch.position, created);
    data.button = Button::Left;
    Raycast(system, data, created || touch.phase != TouchPhase::Stationary);
    bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (touch.phase == TouchPhase::Began) Press(system, data, true);
    if (released) {
      Release(data, true);
      // `data` refers to the erased entry, so nothing below may use it; hence the `continue`.
      _pointers.erase(touch.fingerId);
      continue;
    }
    down.insert(touch.fingerId);
    ExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
    Drag(system, data);
  }
  // Fingers that vanished without an end (and the mouse, while fingers rule) leave what they
  // were over.
  for (auto it = _pointers.begin(); it != _pointers.end();) {
    if (it->first >= 0 && !down.contains(it->first)) {
      ExitAndEnter(it->second, nullptr);
      it = _pointers.erase(it);
    } else {
      ++it;
    }
  }
}

void PointerInput::Press(EventSystem& system, PointerEventData& data, bool touch) {
  GameObject* over = data.pointerCurrentRaycast.gameObject.get();
  data.eligibleForClick = true;
  // With no movement left, Drag returns early, so a drag cannot start in the frame of the press.
  data.delta = Vector2::zero;
  data.dragging = false;
  // Restored before the handlers run, so one that turns it off does so for this press only.
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;

  // Pressing anything that does not take selection clears it.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != system.currentSelectedGameObject()) {
    // A press on a child of the selected object finds that same object above it and leaves the
    // selection alone.
    system.SetSelectedGameObject(nullptr);
  }
  // A finger hovers over nothing before it lands, so the enter events go out here, ahead of
  // OnPointerDown.
  if (touch) ExitAndEnter(data, over);

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy(over, data, &IPointerDownHandler::OnPointerDown);
  // With no down handler, the nearest click handler counts as pressed, so that Release can match
  // it.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

  float now = Time::unscaledTime();
  // Release has moved the previous object into lastPress, and SetPointerPress below replaces it,
  // so the comparison must come first. Presses of one object at 1.0 and 1.2 seconds are 0.2 apart
  // and count 2; a next one at 1.6 starts again at 1.
  if (pressed && pressed == data.lastPress() && now - data.clickTime < kDoubleClickTime) {
    ++data.clickCount;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = now;
  data.SetPointerPress(pressed);
  data.rawPointerPress = over;

  // Only a candidate, often a parent of the pressed object such as a scroll view; Drag decides
  // whether the drag starts.
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
  if (data.pointerDrag) {
    ExecuteEvents::Execute(data.pointerDrag.get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  }
}

// Sends up, then click, then end of drag. The press is cleared only after the click, so both
// handlers can still read pointerPress.
void PointerInput::Release(PointerEventData& data, bool touch) {
  GameObject* over = data.pointerCurrentRaycast.gameObject.get();
  GameObject* pressed = data.pointerPress();
  ExecuteEvents::Execute(pressed, data, &IPointerUpHandler::OnPointerUp);
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // The click needs press and release to lead to the same object: pressing one button and letting
  // go over another clicks neither.
  if (pressed && pressed == clickHandler && data.eligibleForClick) {
    ExecuteEvents::Execute(pressed, data, &IPointerClickHandler::OnPointerClick);
  }
  data.eligibleForClick = false;
  data.SetPointerPress(nullptr);
  data.rawPointerPress = nullptr;
  // A candidate that never started dragging gets no OnEndDrag.
  if (data.pointerDrag && data.dragging) {
    ExecuteEvents::Execute(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
  }
  data.dragging = false;
  data.pointerDrag = nullptr;
  // A lifted finger is over nothing any more.
  if (touch) ExitAndEnter(data, nullptr);
}

void PointerInput::Drag(EventSystem& system, PointerEventData& data) {
  if (!data.pointerDrag || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    float threshold = static_cast<float>(system.pixelDragThreshold());
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64 =
    // 100 and starts the drag; (6, 7) gives 85 and does not.
    bool far = (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
    if (!data.useDragThreshold || far) {
      ExecuteEvents::Execute(data.pointerDrag.get(), data, &IBeginDragHandler::OnBeginDrag);
      data.dragging = true;
    }
  }
  // Checked again because OnBeginDrag may have destroyed the dragged object.
  if (!data.dragging || !data.pointerDrag) return;
  // A drag takes the press away from a control that is not the one dragged: no click follows.
  if (data.pointerPress() != data.pointerDrag.get()) {
    // Dragging a scroll view by a button inside it sends the button its up event once; on later
    // frames the press is null and Execute returns at once.
    ExecuteEvents::Execute(data.pointerPress(), data, &IPointerUpHandler::OnPointerUp);
    data.eligibleForClick = false;
    data.SetPointerPress(nullptr);
    data.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

void PointerInput::Scroll(PointerEventData& data) {
  if (!data.IsScrolling()) return;
  ExecuteEvents::ExecuteHierarchy(data.pointerCurrentRaycast.gameObject.get(), data, &IScrollHandler::OnScroll);
}

// Moves the hover from the object entered before to `target`, which is null when the pointer
// leaves everything. Exits run from the old object up to the common parent, then enters from the
// new one up to it; the common parent and those above get neither. From button A to button B in
// one panel, A exits, B enters and the panel hears nothing.
void PointerInput::ExitAndEnter(PointerEventData& data, GameObject* target) {
  GameObject* entered = data.pointerEnter.get();
  if (!target || !entered) {
    // Also reached when the entered object was destroyed: its surviving parents get their exits
    // from this list, and the whole chain above `target` is then entered afresh.
    std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
    data.hovered.clear();
    for (const Ref<GameObject>& object : hovered) {
      ExecuteEvents::Execute(object.get(), data, &IPointerExitHandler::OnPointerExit);
    }
    if (!target) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (entered == target) return;

  GameObject* common = CommonRoot(entered, target);
  if (entered) {
    for (Transform* at = entered->transform(); at && at->gameObject() != common; at = at->parent()) {
      GameObject* object = at->gameObject();
      ExecuteEvents::Execute(object, data, &IPointerExitHandler::OnPointerExit);
      std::erase_if(data.hovered, [object](const Ref<GameObject>& ref) { return ref.get() == object; });
    }
  }
  data.pointerEnter = target;
  for (Transform* at = target->transform(); at && at->gameObject() != common; at = at->parent()) {
    ExecuteEvents::Execute(at->gameObject(), data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.emplace_back(at->gameObject());
  }
}

void PointerInput::Clear() {
  // Exits need the stored hover lists, so they go out before the map is emptied. No up or end of
  // drag is sent.
  for (auto& [id, data] : _pointers) ExitAndEnter(data, nullptr);
  _pointers.clear();
}

}  // namespace engine
