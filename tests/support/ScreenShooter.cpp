/*
 * Renders engine frames into an offscreen window, saves them as PNG files and measures where the
 * visible texts lie. Shoot steps the engine before it reads the window, while ShownTexts and
 * CheckTexts take the scene as it stands and run no frame. ShownTexts works out each text's letter
 * box from its metrics and alignment, moves it to screen pixels and cuts it to its mask;
 * CheckTexts compares those boxes with the screen and with each other.
 */
#include "tests/support/ScreenShooter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

// Where a canvas's world point shows on the screen: overlays are drawn in screen pixels, other
// canvases through their camera.
Vector2 OnScreen(const engine::Canvas& canvas, const Vector3& world) {
  if (const engine::Camera* camera = canvas.eventCamera()) {
    const Vector3 point = camera->WorldToScreenPoint(world);
    return {point.x, point.y};
  }
  return {world.x, world.y};
}

// The box the letters take inside the text's rectangle, placed by its alignment as the window
// places them, then taken to the screen.
Rect LetterBox(const engine::Text& text, const engine::Canvas& canvas) {
  const Rect box = text.rectTransform()->rect();
  const bool wraps = text.horizontalOverflow() == engine::HorizontalWrapMode::Wrap;
  // Only wrapping text is measured against its rectangle's width. Other text may come out wider
  // than the rectangle, which makes the offset below negative and lets the box spill past the
  // edges.
  Vector2 size = engine::TextMetrics::Measure(text.GetRuns(), wraps ? box.width : 0.0f, text.lineSpacing());
  if (text.verticalOverflow() == engine::VerticalWrapMode::Truncate) size.y = std::min(size.y, box.height);
  // The value counts columns left to right, then rows top to bottom: 5 gives column 2 and row 1,
  // so alongX is 1 and alongY is 0.5, the right edge at mid-height.
  const auto anchor = static_cast<int>(text.alignment());
  const float alongX = static_cast<float>(anchor % 3) * 0.5f;
  const float alongY = static_cast<float>(anchor / 3) * 0.5f;
  const float left = box.xMin() + (box.width - size.x) * alongX;
  const float top = box.yMax() - (box.height - size.y) * alongY;
  const engine::Matrix4x4 toWorld = text.rectTransform()->localToWorldMatrix();
  const Vector2 a = OnScreen(canvas, toWorld.MultiplyPoint3x4(Vector3(left, top - size.y, 0.0f)));
  const Vector2 b = OnScreen(canvas, toWorld.MultiplyPoint3x4(Vector3(left + size.x, top, 0.0f)));
  // A transform that flips an axis swaps the two corners, so the smaller and larger coordinates
  // are picked again.
  return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

std::string ScreenshotFolder() {
  const char* binaryDir = std::getenv("BRELMOSS_BINARY_DIR");
  if (binaryDir) return engine::Files::Join(binaryDir, "screenshots");
  return (std::filesystem::temp_directory_path() / "brelmoss-screenshots").string();
}

}  // namespace

ScreenShooter::ScreenShooter() {
  engine::WindowSettings settings;
  settings.headless = true;
  _window = engine::GameWindow::Open(settings, nullptr);
}

ScreenShooter::~ScreenShooter() {
  engine::Engine::Reset();
  _window.reset();
}

engine::Texture2D ScreenShooter::Shoot(const std::string& name) {
  engine::Engine::Step(EngineTest::kFrameTime);
  engine::Texture2D picture = _window->Screenshot();
  const std::string folder = ScreenshotFolder();
  const std::string path = engine::Files::Join(folder, name + ".png");
  // The write is skipped when the folder cannot be made. Either failure marks the test failed, yet
  // the picture is still returned.
  EXPECT_TRUE(engine::Files::CreateFolders(folder) && engine::Files::WriteBytes(path, picture.EncodeToPNG()))
      << "cannot write " << path;
  return picture;
}

std::vector<ShownText> ScreenShooter::ShownTexts() {
  std::vector<ShownText> shown;
  for (const engine::Canvas* canvas : engine::Canvas::allCanvases()) {
    if (!canvas->sortsOnItsOwn()) continue;
    for (const engine::Graphic* graphic : canvas->CollectGraphics()) {
      const auto* text = dynamic_cast<const engine::Text*>(graphic);
      if (!text || text->text().empty() || !engine::Clipping::IsDrawn(*text)) continue;
      // A text faded out completely would otherwise be reported as overlapping whatever shows in
      // its place.
      if (text->colorForDrawing().a <= 0.0f) continue;
      Rect box = LetterBox(*text, *canvas);
      // A mask (a carousel's view) shows only the part of a text inside it, or none of it.
      if (Rect clip; engine::Clipping::ScreenClipRect(*text, clip)) {
        // Where the two boxes do not meet, the result has a negative size: a text ending at x 50
        // under a mask starting at 80 gets width -30 and is dropped.
        box = Rect::MinMaxRect(std::max(box.xMin(), clip.xMin()), std::max(box.yMin(), clip.yMin()),
                               std::min(box.xMax(), clip.xMax()), std::min(box.yMax(), clip.yMax()));
        if (box.width <= 0.0f || box.height <= 0.0f) continue;
      }
      shown.push_back({text->text(), box});
    }
  }
  return shown;
}

void ScreenShooter::CheckTexts() {
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  const std::vector<ShownText> texts = ShownTexts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Rect& box = texts[i].box;
    EXPECT_TRUE(box.xMin() >= 0.0f && box.yMin() >= 0.0f && box.xMax() <= width && box.yMax() <= height)
        << "\"" << texts[i].text << "\" at " << box << " leaves the " << width << " x " << height << " screen";
    // Starting after `i` compares each pair once and no text with itself.
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Rect& other = texts[j].box;
      // The shared span is the smaller far edge minus the larger near edge: 0 to 100 and 90 to 150
      // share 10, while 0 to 100 and 120 to 150 give -20, a gap.
      const float across = std::min(box.xMax(), other.xMax()) - std::max(box.xMin(), other.xMin());
      const float down = std::min(box.yMax(), other.yMax()) - std::max(box.yMin(), other.yMin());
      // Both spans must pass the limit, since texts side by side share their height without
      // touching.
      EXPECT_FALSE(across > 1.0f && down > 1.0f)
          << "\"" << texts[i].text << "\" at " << box << " overlaps \"" << texts[j].text << "\" at " << other;
    }
  }
}

}  // namespace testing_support
