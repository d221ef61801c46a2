/*
 * Answers the polls of game code from the one InputState that InputFeed writes, and moves that
 * state on when a frame ends. The first use of the state registers two engine hooks: one ends the
 * frame after drawing, the other resets everything. Held states survive the end of a frame, while
 * edges are cleared and touches step to their next phase.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

bool ValidButton(int button) { return button >= 0 && button < InputState::kMouseButtons; }

constexpr int kEndFrameOrder = 1000;

}  // namespace

InputState& InputState::Get() {
  // Both statics are initialised once, on the first call, so the hooks are added a single time
  // however often the state is read.
  static InputState state;
  // Edge states are cleared after everything in the frame, drawing included, has read them.
  static const bool hooked = [] {
    Engine::AddHook(
        EngineHook::Draw, [] { Input::EndFrame(); }, kEndFrameOrder);
    Engine::AddHook(EngineHook::Reset, [] { Input::Reset(); });
    return true;
  }();
  (void)hooked;
  return state;
}

int Input::touchCount() { return static_cast<int>(InputState::Get().touches.size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = InputState::Get().touches;
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " is out of range (touchCount is " +
                    std::to_string(touches.size()) + ")");
    // A default touch has finger id 0 and phase Began, so its fields do not tell it from a real
    // one; compare the index with touchCount first.
    return {};
  }
  return touches[index].touch;
}

bool Input::multiTouchEnabled() { return InputState::Get().multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) { InputState::Get().multiTouchEnabled = enabled; }
bool Input::simulateMouseWithTouches() { return InputState::Get().simulateMouseWithTouches; }
void Input::SetSimulateMouseWithTouches(bool simulate) { InputState::Get().simulateMouseWithTouches = simulate; }

bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && InputState::Get().mouseDown[button]; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && InputState::Get().mouseHeld[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && InputState::Get().mouseUp[button]; }

Vector3 Input::mousePosition() {
  const Vector2& position = InputState::Get().mousePosition;
  return {position.x, position.y, 0.0f};
}

Vector2 Input::mouseScrollDelta() { return InputState::Get().scrollDelta; }

bool Input::GetKeyDown(KeyCode key) { return InputState::Get().keysDown.contains(key); }
bool Input::GetKey(KeyCode key) { return InputState::Get().keysHeld.contains(key); }
bool Input::GetKeyUp(KeyCode key) { return InputState::Get().keysUp.contains(key); }
// Refers to the live text, which EndFrame empties; copy it to keep it longer than the frame.
const std::string& Input::inputString() { return InputState::Get().typed; }

void Input::EndFrame() {
  InputState& state = InputState::Get();
  // Once per engine frame: a frame loop that also calls this must not end a touch unseen.
  if (Time::frameCount() > 0 && Time::frameCount() == state.endedFrame) return;
  // While frameCount is 0 the check above does not apply, so each call then ends a frame.
  state.endedFrame = Time::frameCount();
  state.mouseDown.fill(false);
  state.mouseUp.fill(false);
  state.scrollDelta = Vector2::zero;
  state.keysDown.clear();
  state.keysUp.clear();
  state.typed.clear();

  // The mouse follows the first finger; a release that waited with that finger happens now.
  if (!state.touches.empty() && state.touches.front().endPending && state.simulateMouseWithTouches &&
      state.mouseHeld[0]) {
    // Runs after the edges were cleared, so this up edge lasts through the coming frame, and
    // before the loop below, which resets endPending.
    state.mouseHeld[0] = false;
    state.mouseUp[0] = true;
  }
  // Finished touches go before waiting lifts get their end phase; the other way round, those would
  // vanish unseen. A finger down and up within frame 5 shows Began in 5 and Ended in 6, and is
  // erased when 6 ends.
  std::erase_if(state.touches, [](const InputState::TrackedTouch& tracked) {
    return tracked.touch.phase == TouchPhase::Ended || tracked.touch.phase == TouchPhase::Canceled;
  });
  for (InputState::TrackedTouch& tracked : state.touches) {
    tracked.touch.deltaPosition = Vector2::zero;
    if (tracked.endPending) {
      tracked.touch.phase = tracked.endPhase;
      tracked.endPending = false;
    } else {
      tracked.touch.phase = TouchPhase::Stationary;
    }
  }
}

// Also restores the switches and endedFrame. The hooks stay registered, since they do not belong
// to the state.
void Input::Reset() { InputState::Get() = InputState{}; }

}  // namespace engine
