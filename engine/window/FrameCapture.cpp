/*
 * Copies pixels of the bound framebuffer into a texture, and provides a temporary framebuffer to
 * draw into. The two meet through GL's binding: an OffscreenTarget binds itself when constructed,
 * so ReadFramebuffer reads its picture if called while it lives.
 */
#include "engine/window/FrameCapture.h"

#include <vector>

#include "engine/core/Debug.h"

namespace engine {

Texture2D ReadFramebuffer(int width, int height, bool opaque) {
  Texture2D picture(width, height);
  if (picture.isEmpty()) return picture;
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL writes four bytes a pixel straight into the array, so Color32 must stay exactly r, g, b, a
  // in bytes.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  std::vector<Color> colors;
  colors.reserve(pixels.size());
  for (Color32 pixel : pixels) {
    if (opaque) pixel.a = 255;
    colors.push_back(pixel);
  }
  picture.SetPixels(colors);
  picture.Apply();
  return picture;
}

OffscreenTarget::OffscreenTarget(int width, int height) {
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glGenRenderbuffers(1, &_color);
  glBindRenderbuffer(GL_RENDERBUFFER, _color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
  glGenRenderbuffers(1, &_depth);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
  _complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!_complete) {
    Debug::LogError("Cannot make an offscreen picture of " + std::to_string(width) + " x " + std::to_string(height));
  }
}

OffscreenTarget::~OffscreenTarget() {
  // Binds the default framebuffer, not the one bound before, so targets cannot be nested and
  // return to the outer one.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteRenderbuffers(1, &_depth);
  glDeleteRenderbuffers(1, &_color);
  glDeleteFramebuffers(1, &_framebuffer);
}

}  // namespace engine
