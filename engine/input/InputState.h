#pragma once

// The state behind Input and InputFeed; engine code only.

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

struct InputState {
  static constexpr int kMouseButtons = 3;

  struct TrackedTouch {
    Touch touch;
    // Lifted in the frame it went down: becomes `endPhase` at the end of the frame.
    bool endPending = false;
    TouchPhase endPhase = TouchPhase::Ended;
  };

  std::array<bool, kMouseButtons> mouseHeld{};
  std::array<bool, kMouseButtons> mouseDown{};
  std::array<bool, kMouseButtons> mouseUp{};
  Vector2 mousePosition;
  Vector2 scrollDelta;

  std::set<KeyCode> keysHeld;
  std::set<KeyCode> keysDown;
  std::set<KeyCode> keysUp;
  std::string typed;

  std::vector<TrackedTouch> touches;
  // Fingers put down while multi-touch was off and another finger was down: ignored until lifted.
  std::set<int> ignoredFingers;
  bool multiTouchEnabled = true;
  bool simulateMouseWithTouches = true;
  // The engine frame whose end last cleared the edges.
  int endedFrame = 0;

  static InputState& Get();
};

}  // namespace engine
