/*
 * Recovers a transparent picture from two opaque renders by the same camera. The file overload
 * checks the folder, then takes the whole screen through capture, which calls captureView over
 * black and over white and combines the two pixel by pixel with Unblend. The two draws follow each
 * other directly, because Unblend needs the same scene in both. An empty texture signals failure
 * at each level and becomes false in the file overload.
 */
#include "game/tools/zzTransparencyCapture.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace brelmoss {
namespace {

engine::Rect ScreenRect() {
  return engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                      static_cast<float>(engine::Screen::height()));
}

// A pixel of the view over black and over white gives back its colour and opacity: over black it
// shows colour × alpha, over white that plus 1 − alpha.
engine::Color Unblend(const engine::Color& overBlack, const engine::Color& overWhite) {
  // Red alone is enough, since white adds the same 1 − alpha to each channel. With 0.3 over black
  // and 0.8 over white, alpha is 0.5 and the red comes out as 0.3 / 0.5 = 0.6.
  const float alpha = 1.0f + overBlack.r - overWhite.r;
  // Nothing drawn there: fully transparent, rather than the 0 / 0 of the division.
  if (alpha <= 0.0f) return engine::Color::clear;
  return {overBlack.r / alpha, overBlack.g / alpha, overBlack.b / alpha, alpha};
}

}  // namespace

bool zzTransparencyCapture::captureScreenshot(const std::string& fileName) {
  // A bare file name has an empty parent path and skips the folder check. The check comes first,
  // so a missing folder costs no draws.
  const std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
  if (!folder.empty() && !engine::Files::Exists(folder.string())) {
    engine::Debug::LogError("Capture: there is no folder \"" + folder.string() + "\", " + fileName + " is not written");
    return false;
  }
  engine::Texture2D picture = captureScreenshot();
  if (picture.isEmpty()) return false;
  return engine::Files::WriteBytes(fileName, picture.EncodeToPNG());
}

engine::Texture2D zzTransparencyCapture::captureScreenshot() { return capture(ScreenRect()); }

engine::Texture2D zzTransparencyCapture::capture(const engine::Rect& rect) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Debug::LogError("Capture: there is no main camera, the picture is empty");
    return {};
  }
  const engine::CameraClearFlags clearFlags = camera->clearFlags();
  const engine::Color background = camera->backgroundColor();
  // The background colour has to fill the view, because whatever looks the same in both draws
  // comes out with alpha 1.
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(engine::Color::black);
  const engine::Texture2D overBlack = captureView(rect);
  camera->SetBackgroundColor(engine::Color::white);
  // The white view doubles as the output, and the loop below overwrites its pixels in place.
  engine::Texture2D result = captureView(rect);
  // Restored before the empty check, so a failed view also leaves the camera as it was.
  camera->SetBackgroundColor(background);
  camera->SetClearFlags(clearFlags);
  if (overBlack.isEmpty() || result.isEmpty()) return {};

  for (int y = 0; y < result.height(); ++y) {
    for (int x = 0; x < result.width(); ++x) {
      const engine::Color b = overBlack.GetPixel(x, y);
      if (b == engine::Color::clear) continue;
      result.SetPixel(x, y, Unblend(b, result.GetPixel(x, y)));
    }
  }
  result.Apply();
  return result;
}

engine::Texture2D zzTransparencyCapture::captureView(const engine::Rect& rect) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Debug::LogError("Capture: there is no main camera, the picture is empty");
    return {};
  }
  const engine::Texture2D view = camera->Render();
  if (view.isEmpty()) return {};
  const int x = engine::Mathf::RoundToInt(rect.x);
  const int y = engine::Mathf::RoundToInt(rect.y);
  const int width = engine::Mathf::RoundToInt(rect.width);
  const int height = engine::Mathf::RoundToInt(rect.height);
  // Tested on the rounded integers that GetPixels receives. Touching the far edge is allowed: x
  // 100 with width 200 fits a view 300 wide, x 101 does not.
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > view.width() || y + height > view.height()) {
    engine::Debug::LogError("Capture: the rectangle does not lie inside the " + std::to_string(view.width()) + " x " +
                            std::to_string(view.height()) + " view, the picture is empty");
    return {};
  }
  engine::Texture2D picture(width, height);
  picture.SetPixels(view.GetPixels(x, y, width, height));
  picture.Apply();
  return picture;
}

}  // namespace brelmoss
