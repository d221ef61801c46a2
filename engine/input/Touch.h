#pragma once

// One finger on the screen during one frame. Positions are screen pixels from the bottom-left.

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase {
  // Put down this frame.
  Began,
  Moved,
  // Down, and still since the last frame.
  Stationary,
  // Lifted this frame; the touch is gone next frame.
  Ended,
  // Taken away by the system; gone next frame.
  Canceled,
};

struct Touch {
  // Stays the same while the finger is down; a new touch may reuse a lifted finger's id.
  int fingerId = 0;
  Vector2 position;
  // The movement since the last frame.
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
