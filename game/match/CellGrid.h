#pragma once

#include <vector>

#include "engine/core/Assert.h"

namespace brelmoss {

// A width × height grid of values indexed [x, y], x along world x and y along world z.
template <class T>
class CellGrid {
 public:
  CellGrid() = default;
  // Every value starts as `fill`; a negative size counts as 0.
  CellGrid(int width, int height, const T& fill = T{})
      : _width(width > 0 ? width : 0),
        _height(height > 0 ? height : 0),
        _values(static_cast<std::size_t>(_width) * _height, fill) {}

  int width() const { return _width; }
  int height() const { return _height; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

  // (x, y) must be inside the grid.
  T& operator()(int x, int y) { return _values[Index(x, y)]; }
  const T& operator()(int x, int y) const { return _values[Index(x, y)]; }

 private:
  std::size_t Index(int x, int y) const {
    ENGINE_ASSERT(Contains(x, y), "a cell index lies inside its grid");
    return static_cast<std::size_t>(x) * _height + y;
  }

  int _width = 0;
  int _height = 0;
  std::vector<T> _values;
};

}  // namespace brelmoss
