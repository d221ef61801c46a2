#pragma once

// The rule a canvas scaler uses to size its canvas for a screen, as a plain function.

#include "engine/math/Vector2.h"

namespace engine {

// How a screen whose shape differs from the reference resolution is matched.
enum class ScreenMatchMode {
  // Blends between matching the width (0) and the height (1), on a logarithmic scale so that
  // halving and doubling weigh the same.
  MatchWidthOrHeight,
  // Scales so that the whole reference resolution fits: the canvas is at least that large.
  Expand,
  // Scales so that the canvas is at most the reference resolution.
  Shrink,
};

// The canvas scale factor for a screen of `screenSize` pixels. `match` is the weight between
// width and height for MatchWidthOrHeight. A screen or reference size that is not positive (a
// minimised window) gives 1.
float ScaleFactorForScreenSize(const Vector2& screenSize, const Vector2& referenceResolution, ScreenMatchMode mode,
                               float match);

}  // namespace engine
