#pragma once

// Screens that services outside the game put over it (a publisher SDK's banner and panels): what
// the window draws on top of everything, and the first say on every press. The window only draws
// them and hands them presses; their owner lays them out and decides what a press does. Layout is
// in screen pixels from the bottom-left.

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

struct OverlayView {
  // A strip over the game with a caption, centred.
  struct Banner {
    Rect rect;
    std::string text;
  };

  // A line of text, centred in its rectangle; size in pixels.
  struct Label {
    Rect rect;
    std::string text;
    float size = 0.0f;
  };

  enum class ControlLook { Button, SecondaryButton, Toggle };

  struct Control {
    Rect rect;
    std::string label;
    ControlLook look = ControlLook::Button;
    // Toggles only: whether it is on.
    bool on = false;
  };

  // A panel with the game dimmed behind it.
  struct Panel {
    Rect rect;
    std::vector<Label> labels;
    std::vector<Control> controls;
    // The size of the controls' labels, in pixels.
    float textSize = 0.0f;
  };

  std::optional<Banner> banner;
  std::optional<Panel> panel;
};

class Overlay {
 public:
  virtual ~Overlay() = default;

  // What shows now on a screen of this size; the panel above the banner.
  virtual OverlayView View(const Vector2& screenSize) const = 0;
  // A press at a screen point. True when the overlay takes it: the game then gets none.
  virtual bool Press(const Vector2& point, const Vector2& screenSize) = 0;
};

}  // namespace engine
