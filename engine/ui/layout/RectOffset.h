#pragma once

// Padding inside a rectangle's four edges, in canvas units.

namespace engine {

struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  constexpr float horizontal() const { return left + right; }
  constexpr float vertical() const { return top + bottom; }
  // The padding before (left, top) and after (right, bottom) along an axis: 0 = x, 1 = y.
  constexpr float Start(int axis) const { return axis == 0 ? left : top; }
  constexpr float End(int axis) const { return axis == 0 ? right : bottom; }

  friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace engine
