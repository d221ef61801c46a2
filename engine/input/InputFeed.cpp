/*
 * Turns pointer, finger and key events into changes of the shared InputState. Calls set held
 * states and edges at once, and Input::EndFrame later clears the edges. While mouse simulation is
 * on, the first touch in the list also drives the mouse position and button 0 through the same
 * functions a real mouse uses.
 */
#include "engine/input/InputFeed.h"

#include <algorithm>

#include "engine/input/InputState.h"

namespace engine {
namespace {

using TrackedTouch = InputState::TrackedTouch;

bool ValidButton(int button) { return button >= 0 && button < InputState::kMouseButtons; }

// The touch of a finger that is down (not one that has already ended), or nullptr.
TrackedTouch* FindTouch(InputState& state, int fingerId) {
  // One finger id can be listed twice in a frame, as a finished touch and as a new one; passing
  // over the finished one makes later events act on the new.
  for (TrackedTouch& tracked : state.touches) {
    bool over =
        tracked.endPending || tracked.touch.phase == TouchPhase::Ended || tracked.touch.phase == TouchPhase::Canceled;
    if (tracked.touch.fingerId == fingerId && !over) return &tracked;
  }
  return nullptr;
}

bool IsPrimary(const InputState& state, const TrackedTouch& tracked) {
  return !state.touches.empty() && &state.touches.front() == &tracked;
}

void Lift(int fingerId, TouchPhase phase) {
  InputState& state = InputState::Get();
  // An ignored finger has no tracked touch, so its lift only makes the id usable again.
  if (state.ignoredFingers.erase(fingerId) > 0) return;
  TrackedTouch* tracked = FindTouch(state, fingerId);
  if (!tracked) return;
  bool primary = IsPrimary(state, *tracked);
  // Changing the phase now would hide the start of the touch, so the lift is only noted. EndFrame
  // applies it, along with the release of button 0 for the first finger.
  if (tracked->touch.phase == TouchPhase::Began) {
    tracked->endPending = true;
    tracked->endPhase = phase;
    return;
  }
  tracked->touch.phase = phase;
  if (primary && state.simulateMouseWithTouches) InputFeed::ReleaseMouseButton(0);
}

}  // namespace

void InputFeed::PressMouseButton(int button) {
  InputState& state = InputState::Get();
  // A button already held gets no second down edge.
  if (!ValidButton(button) || state.mouseHeld[button]) return;
  state.mouseHeld[button] = true;
  state.mouseDown[button] = true;
}

void InputFeed::ReleaseMouseButton(int button) {
  InputState& state = InputState::Get();
  if (!ValidButton(button) || !state.mouseHeld[button]) return;
  state.mouseHeld[button] = false;
  // The down edge is left alone: a press and release within one frame shows both edges, with the
  // button not held.
  state.mouseUp[button] = true;
}

void InputFeed::MoveMouse(const Vector2& position) { InputState::Get().mousePosition = position; }

// Adds up, so wheel events of 1 and 2 in one frame read as 3.
void InputFeed::ScrollMouse(const Vector2& delta) { InputState::Get().scrollDelta += delta; }

void InputFeed::BeginTouch(int fingerId, const Vector2& position) {
  InputState& state = InputState::Get();
  if (FindTouch(state, fingerId)) {
    MoveTouch(fingerId, position);
    return;
  }
  // Lifted touches stay listed until the frame ends, so they must not count here; otherwise a
  // finger put down in the frame another lifted would be ignored.
  bool anotherDown = std::any_of(state.touches.begin(), state.touches.end(), [](const TrackedTouch& tracked) {
    return !tracked.endPending && tracked.touch.phase != TouchPhase::Ended &&
           tracked.touch.phase != TouchPhase::Canceled;
  });
  if (!state.multiTouchEnabled && anotherDown) {
    state.ignoredFingers.insert(fingerId);
    return;
  }
  TrackedTouch tracked;
  tracked.touch.fingerId = fingerId;
  tracked.touch.position = position;
  tracked.touch.phase = TouchPhase::Began;
  state.touches.push_back(tracked);
  // IsPrimary compares addresses, so it needs the stored element; the local copy would never
  // match.
  if (IsPrimary(state, state.touches.back()) && state.simulateMouseWithTouches) {
    MoveMouse(position);
    PressMouseButton(0);
  }
}

void InputFeed::MoveTouch(int fingerId, const Vector2& position) {
  InputState& state = InputState::Get();
  TrackedTouch* tracked = FindTouch(state, fingerId);
  if (!tracked) return;
  // Sums the steps of the frame: x going from 10 to 14 and then to 11 gives 4 - 3 = 1, the net
  // movement.
  tracked->touch.deltaPosition += position - tracked->touch.position;
  tracked->touch.position = position;
  // A touch that began this frame keeps that phase even if it moves, so readers still see its
  // start.
  if (tracked->touch.phase != TouchPhase::Began) tracked->touch.phase = TouchPhase::Moved;
  if (IsPrimary(state, *tracked) && state.simulateMouseWithTouches) MoveMouse(position);
}

void InputFeed::EndTouch(int fingerId) { Lift(fingerId, TouchPhase::Ended); }

void InputFeed::CancelTouch(int fingerId) { Lift(fingerId, TouchPhase::Canceled); }

void InputFeed::PressKey(KeyCode key) {
  InputState& state = InputState::Get();
  // A key already held is the system's key repeat: it types again but is not pressed again.
  if (state.keysHeld.insert(key).second) state.keysDown.insert(key);
  if (key == KeyCode::Backspace) state.typed += '\b';
  if (key == KeyCode::Return || key == KeyCode::KeypadEnter) state.typed += '\n';
}

void InputFeed::ReleaseKey(KeyCode key) {
  InputState& state = InputState::Get();
  // Releasing a key that was not held gives no up edge.
  if (state.keysHeld.erase(key) > 0) state.keysUp.insert(key);
}

void InputFeed::TypeText(std::string_view text) { InputState::Get().typed += text; }

}  // namespace engine
