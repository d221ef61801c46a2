#pragma once

// An axis-aligned 2D rectangle: corner (x, y) and a size. Contains and Overlaps treat the
// rectangle as half-open, [xMin, xMax) x [yMin, yMax), so rectangles that merely touch do not
// overlap and a point on the shared edge belongs to one of them only.

#include <ostream>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(const Vector2& position, const Vector2& size) : Rect(position.x, position.y, size.x, size.y) {}
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float xMin() const { return width < 0 ? x + width : x; }
  constexpr float yMin() const { return height < 0 ? y + height : y; }
  constexpr float xMax() const { return width < 0 ? x : x + width; }
  constexpr float yMax() const { return height < 0 ? y : y + height; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Moves the rectangle so it is centred on `c`, keeping its size.
  constexpr void SetCenter(const Vector2& c) {
    x = c.x - width * 0.5f;
    y = c.y - height * 0.5f;
  }

  constexpr bool Contains(const Vector2& point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
  }
  constexpr bool Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
  }

  // "(x:x.xx, y:y.yy, width:w.ww, height:h.hh)".
  std::string ToString() const;

  template <class V>
  void Visit(V& v) {
    v("x", x);
    v("y", y);
    v("width", width);
    v("height", height);
  }
};

constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline std::ostream& operator<<(std::ostream& out, const Rect& r) { return out << r.ToString(); }

}  // namespace engine
