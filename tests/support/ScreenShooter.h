#pragma once

// Screens drawn headless (offscreen video, software GL) at the window's 540 × 960: takes the
// screen's picture, keeps it as a PNG for people to look at, and checks where its texts lie. Any
// fixture holds one as a member: it builds its screen, steps it to the moment it wants, then calls
// Shoot and CheckTexts.
//
//   testing_support::ScreenShooter shooter;   // declared after whatever the screen uses
//   ...
//   shooter.Shoot("Login");
//   shooter.CheckTexts();

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/window/GameWindow.h"

namespace engine {
class Text;
}

namespace testing_support {

// A text as it shows on the screen: its string and the box its letters fill, cut to the masks
// above it, in screen pixels from the bottom-left corner.
struct ShownText {
  std::string text;
  engine::Rect box;
};

class ScreenShooter {
 public:
  // Opens the headless window; a test should ASSERT_TRUE(shooter.ready()) first.
  ScreenShooter();
  // Resets the engine, so the objects go before the window that draws them.
  ~ScreenShooter();
  ScreenShooter(const ScreenShooter&) = delete;
  ScreenShooter& operator=(const ScreenShooter&) = delete;

  bool ready() const { return _window != nullptr; }

  // Runs a frame, writes what it drew to `name`.png in the screenshot folder (the build's
  // "screenshots" folder under CTest, the system's temporary folder otherwise) and returns it.
  engine::Texture2D Shoot(const std::string& name);
  // Every text a canvas draws now, non-empty and visible (not wholly masked), in drawing order.
  static std::vector<ShownText> ShownTexts();
  // Fails the test for each shown text that leaves the screen and each pair that overlaps (by more
  // than a pixel, so neighbours may touch).
  static void CheckTexts();

 private:
  std::unique_ptr<engine::GameWindow> _window;
};

}  // namespace testing_support
