#pragma once

// Nine ways to line something up inside a box: text in its rectangle, children in a layout group.

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// How far into the free space the anchor puts things: along x 0 is left, 1 right; along y 0 is
// top, 1 bottom (layouts count down from the top edge).
constexpr float AlignmentOnAxis(TextAnchor anchor, int axis) {
  int index = static_cast<int>(anchor);
  return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

}  // namespace engine
