#pragma once

// A 2D point or offset of whole numbers, such as a cell's place on a grid.

#include <ostream>

namespace engine {

struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

  constexpr int sqrMagnitude() const { return x * x + y * y; }

  friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
  friend constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) { return {a.x - b.x, a.y - b.y}; }
  friend std::ostream& operator<<(std::ostream& out, const Vector2Int& v) {
    return out << "(" << v.x << ", " << v.y << ")";
  }

  template <class V>
  void Visit(V& v) {
    v("x", x);
    v("y", y);
  }
};

}  // namespace engine
