#pragma once

// The arithmetic of a grid layout group, as plain numbers. Cell positions are insets of each
// cell's top-left corner from the container's top-left corner.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/layout/AnchorAlignment.h"
#include "engine/ui/layout/RectOffset.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
// The axis along which consecutive children fill a line before the next line starts.
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct GridSettings {
  RectOffset padding;
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing;
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  GridConstraint constraint = GridConstraint::Flexible;
  // Columns or rows for a fixed constraint; at least 1.
  int constraintCount = 2;
};

// The grid's own sizes: width from the column count the constraint asks for (a flexible grid
// prefers a square), height from the rows needed at `width`.
float GridMinWidth(const GridSettings& grid, int childCount);
float GridPreferredWidth(const GridSettings& grid, int childCount);
float GridHeight(const GridSettings& grid, int childCount, float width);

// Where each of `childCount` cells goes in a container of `size`: lines fill from the start
// corner along the start axis; the block of cells is aligned in the container by childAlignment.
std::vector<Vector2> GridCellInsets(const GridSettings& grid, int childCount, const Vector2& size);

}  // namespace engine
