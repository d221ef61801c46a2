#pragma once

// The screen rectangle a graphic is drawn within: the overlap of the rectangles of every enabled
// Mask and RectMask2D above it (its own object's mask clips only what lies below).

#include "engine/math/Rect.h"

namespace engine {

class Graphic;

class Clipping {
 public:
  // False when no mask clips the graphic; otherwise `clip` holds the screen rectangle in pixels,
  // possibly empty.
  static bool ScreenClipRect(const Graphic& graphic, Rect& clip);
  // Whether the window should draw this graphic at all: a mask's own graphic with
  // showMaskGraphic off is not drawn.
  static bool IsDrawn(const Graphic& graphic);
};

}  // namespace engine
