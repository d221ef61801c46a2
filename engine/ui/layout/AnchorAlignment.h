#pragma once

// How far into free space a TextAnchor puts things, for text in its rectangle and children in a
// layout group.

#include "engine/render/TextAnchor.h"

namespace engine {

// Along x 0 is left, 1 right; along y 0 is top, 1 bottom (layouts count down from the top edge).
constexpr float AlignmentOnAxis(TextAnchor anchor, int axis) {
  int index = static_cast<int>(anchor);
  return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

}  // namespace engine
