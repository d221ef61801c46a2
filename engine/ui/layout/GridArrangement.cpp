/*
 * Turns grid settings and a child count into sizes and cell positions, without touching components
 * or keeping state. The size functions answer how much room the grid wants; GridCellInsets then
 * places the cells in the room it was given. Both sides share CeilDivide, Span and CellsThatFit,
 * so a change to one of these helpers shifts measuring and placing together.
 */
#include "engine/ui/layout/GridArrangement.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

int ConstraintCount(const GridSettings& grid) { return std::max(1, grid.constraintCount); }

// Rounds up: 7 children at 3 per line give (7 - 1) / 3 + 1 = 3 lines. Adding per - 1 to the count
// instead would overflow when CellsThatFit returns INT_MAX.
int CeilDivide(int count, int per) { return count <= 0 ? 0 : (count - 1) / std::max(1, per) + 1; }

// There is one gap fewer than cells: 3 cells of 100 with spacing 10 span 320.
float Span(float cell, float spacing, int count) { return cell * count + spacing * (count - 1); }

// How many cells fit along an axis of `size` when the constraint leaves it open.
int CellsThatFit(float size, float padding, float cell, float spacing) {
  // A stride of zero or less never uses up the room, and zero could not be divided by.
  if (cell + spacing <= 0.0f) return INT_MAX;
  // The extra spacing stands in for the gap the last cell lacks, and 0.001 absorbs rounding: 320
  // wide without padding, cells of 100 and spacing 10 give 330.001 / 110, so 3. At least one cell
  // is placed even if it sticks out.
  return std::max(1, static_cast<int>(std::floor((size - padding + spacing + 0.001f) / (cell + spacing))));
}

int Columns(const GridSettings& grid, int childCount, bool preferred) {
  switch (grid.constraint) {
    case GridConstraint::FixedColumnCount:
      return ConstraintCount(grid);
    case GridConstraint::FixedRowCount:
      return CeilDivide(childCount, ConstraintCount(grid));
    case GridConstraint::Flexible:
      // Ten children prefer ceil(3.16) = 4 columns but can shrink to 1.
      return preferred ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(childCount)))) : 1;
  }
  return 1;
}

}  // namespace

float GridMinWidth(const GridSettings& grid, int childCount) {
  return grid.padding.horizontal() + Span(grid.cellSize.x, grid.spacing.x, Columns(grid, childCount, false));
}

float GridPreferredWidth(const GridSettings& grid, int childCount) {
  return grid.padding.horizontal() + Span(grid.cellSize.x, grid.spacing.x, Columns(grid, childCount, true));
}

float GridHeight(const GridSettings& grid, int childCount, float width) {
  int rows = 0;
  switch (grid.constraint) {
    case GridConstraint::FixedColumnCount:
      rows = CeilDivide(childCount, ConstraintCount(grid));
      break;
    case GridConstraint::FixedRowCount:
      rows = ConstraintCount(grid);
      break;
    case GridConstraint::Flexible:
      rows = CeilDivide(childCount, CellsThatFit(width, grid.padding.horizontal(), grid.cellSize.x, grid.spacing.x));
      break;
  }
  return grid.padding.vertical() + Span(grid.cellSize.y, grid.spacing.y, rows);
}

std::vector<Vector2> GridCellInsets(const GridSettings& grid, int childCount, const Vector2& size) {
  std::vector<Vector2> insets;
  if (childCount <= 0) return insets;

  int columns = 1;
  int rows = 1;
  if (grid.constraint == GridConstraint::FixedColumnCount) {
    columns = ConstraintCount(grid);
    rows = CeilDivide(childCount, columns);
  } else if (grid.constraint == GridConstraint::FixedRowCount) {
    rows = ConstraintCount(grid);
    columns = CeilDivide(childCount, rows);
  } else {
    columns = CellsThatFit(size.x, grid.padding.horizontal(), grid.cellSize.x, grid.spacing.x);
    rows = CellsThatFit(size.y, grid.padding.vertical(), grid.cellSize.y, grid.spacing.y);
  }

  bool horizontal = grid.startAxis == GridAxis::Horizontal;
  int perLine = horizontal ? columns : rows;
  int lines = CeilDivide(childCount, perLine);
  // The block shrinks to the cells actually used, so alignment centres what is there.
  int usedColumns = horizontal ? std::clamp(columns, 1, childCount) : std::clamp(columns, 1, lines);
  // childCount is positive here, so lines is at least 1 and the clamp bounds are in order.
  int usedRows = horizontal ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, childCount);

  Vector2 required{Span(grid.cellSize.x, grid.spacing.x, usedColumns), Span(grid.cellSize.y, grid.spacing.y, usedRows)};
  // Alignment takes a share of the free space: 500 wide with 320 required and no padding starts a
  // centred block at 90.
  Vector2 start{
      grid.padding.left + (size.x - grid.padding.horizontal() - required.x) * AlignmentOnAxis(grid.childAlignment, 0),
      grid.padding.top + (size.y - grid.padding.vertical() - required.y) * AlignmentOnAxis(grid.childAlignment, 1)};

  bool fromRight = grid.startCorner == GridCorner::UpperRight || grid.startCorner == GridCorner::LowerRight;
  bool fromBottom = grid.startCorner == GridCorner::LowerLeft || grid.startCorner == GridCorner::LowerRight;
  insets.reserve(childCount);
  for (int i = 0; i < childCount; ++i) {
    int column = horizontal ? i % perLine : i / perLine;
    int row = horizontal ? i / perLine : i % perLine;
    // Mirrors within the used block: of 3 columns, 0 becomes 2.
    if (fromRight) column = usedColumns - 1 - column;
    if (fromBottom) row = usedRows - 1 - row;
    insets.push_back(
        {start.x + (grid.cellSize.x + grid.spacing.x) * column, start.y + (grid.cellSize.y + grid.spacing.y) * row});
  }
  return insets;
}

}  // namespace engine
