#pragma once

// The size of the game's screen in pixels, portrait 540 × 960 until the window says otherwise.
// Screen positions count pixels from the bottom-left corner.

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  // The window sets these when it opens or resizes; tests set them directly.
  static void SetWidth(int width);
  static void SetHeight(int height);
};

}  // namespace engine
