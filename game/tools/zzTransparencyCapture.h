#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

namespace brelmoss {

// Pictures of what the main camera sees with a transparent background: the view is drawn twice,
// over black and over white, and the difference between the two gives each pixel's opacity.
// Rectangles are in screen pixels from the bottom-left corner and must lie inside the screen.
// Without a main camera, or with a rectangle that does not fit, the picture is empty and an error
// is logged.
struct zzTransparencyCapture {
  // The whole screen, captured transparently, written as a PNG to `fileName` (created or replaced).
  // A file whose folder does not exist is not written; the error names it. Returns whether the
  // file was written.
  static bool captureScreenshot(const std::string& fileName);
  // The whole screen, captured transparently.
  static engine::Texture2D captureScreenshot();
  // The rectangle, captured transparently: the camera's clear mode and background are changed for
  // the two draws and restored afterwards.
  static engine::Texture2D capture(const engine::Rect& rect);
  // The rectangle of the main camera's view as it stands.
  static engine::Texture2D captureView(const engine::Rect& rect);
};

}  // namespace brelmoss
