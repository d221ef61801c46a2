#pragma once

namespace engine {

// Which point of a block of text sits at its position: a row (upper, middle, lower) and a column
// (left, centre, right).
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

}  // namespace engine
