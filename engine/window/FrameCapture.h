#pragma once

// Reading drawn pictures back: the screen for screenshots, and an offscreen framebuffer for a
// camera's Render() into a texture.

#include <epoxy/gl.h>

#include "engine/render/Texture2D.h"

namespace engine {

// The bound framebuffer's pixels from the bottom-left corner. `opaque` sets every alpha to 1, as
// a screen shows them.
Texture2D ReadFramebuffer(int width, int height, bool opaque);

// A framebuffer of its own size (colour and depth), bound for drawing while it lives; the default
// framebuffer is bound again at the end.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  // False, with the reason logged, when GL could not make it; drawing then goes nowhere useful.
  bool complete() const { return _complete; }

 private:
  GLuint _framebuffer = 0;
  GLuint _color = 0;
  GLuint _depth = 0;
  bool _complete = false;
};

}  // namespace engine
