#pragma once

// The developer tools placed in the scenes. Each panel carries DevelopmentModeOnly, so a build
// that is not a debug build switches it off with everything on it.

namespace engine {
class RectTransform;
}

namespace brelmoss {

struct DevToolPanels {
  // The progression cheats and the builder shortcut: a row of buttons along the bottom of the
  // home screen's canvas, hidden with the canvas.
  static void Home(engine::RectTransform* mainCanvas, bool oldVersion);
  // One button per ball power of the tuning asset, in a canvas of their own on the left of the
  // match, and the event system that makes them take taps.
  static void Match();
};

}  // namespace brelmoss
