#pragma once

// An overlay that shows what the test puts in `view` and, while that has a panel, takes every
// press and keeps where it was.

#include <vector>

#include "engine/window/Overlay.h"

namespace testing_support {

class FixedOverlay : public engine::Overlay {
 public:
  engine::OverlayView View(const engine::Vector2&) const override { return view; }
  bool Press(const engine::Vector2& point, const engine::Vector2&) override {
    if (!view.panel) return false;
    presses.push_back(point);
    return true;
  }

  engine::OverlayView view;
  std::vector<engine::Vector2> presses;
};

}  // namespace testing_support
