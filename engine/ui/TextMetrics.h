#pragma once

// How much room styled text takes, in canvas units. The window installs a measurer built on its
// font; without one (headless, in tests) an estimate stands in: each character is half its size
// wide (bold a tenth wider), a line is 1.15 times its largest size high, and lines break at '\n'
// and, when a wrap width is given, before a word that would cross it.

#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/RichText.h"

namespace engine {

class TextMetrics {
 public:
  // wrapWidth <= 0: no wrapping. lineSpacing multiplies the line height.
  using Measurer = std::function<Vector2(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing)>;

  static Vector2 Measure(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing);
  // An empty measurer puts the estimate back.
  static void SetMeasurer(Measurer measurer);
};

}  // namespace engine
