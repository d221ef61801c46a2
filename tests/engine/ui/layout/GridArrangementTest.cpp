/*
 * Checks the grid arithmetic on plain values, without game objects: where each cell lands inside a
 * given size, and how large the grid itself wants to be. Both tests start from the same cell
 * settings and change only the constraint, axis, corner or alignment, so the expected numbers
 * share one set of steps.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout/GridArrangement.h"
#include "tests/engine/math/Near.h"

namespace engine {
namespace {

using testing::Near;

// Cells repeat every 110 across and 55 down. The padding adds up to 10 in width and 16 in height,
// the constants that open the sums below.
GridSettings Cells(GridConstraint constraint, int count) {
  GridSettings grid;
  grid.cellSize = {100, 50};
  grid.spacing = {10, 5};
  grid.padding = {5, 5, 8, 8};
  grid.constraint = constraint;
  grid.constraintCount = count;
  return grid;
}

TEST(GridArrangement, CellsFillLinesFromTheStartCorner) {
  struct Case {
    const char* name;
    GridSettings grid;
    int children;
    Vector2 size;
    // Each cell's top-left corner, measured from the top-left corner of the container.
    std::vector<Vector2> insets;
  };
  // The start corner only mirrors the filling order. The block itself stays at the upper left, so
  // the first cell is at 5 + 110 = 115.
  GridSettings fromTopRight = Cells(GridConstraint::FixedColumnCount, 2);
  fromTopRight.startCorner = GridCorner::UpperRight;
  GridSettings columnsFirst = Cells(GridConstraint::FixedRowCount, 2);
  columnsFirst.startAxis = GridAxis::Vertical;
  // Centring by hand: (400 - 10 - 210) / 2 + 5 = 95 across and (200 - 16 - 50) / 2 + 8 = 75 down.
  GridSettings centred = Cells(GridConstraint::FixedColumnCount, 3);
  centred.childAlignment = TextAnchor::MiddleCenter;
  const std::vector<Case> cases = {
      {"two fixed columns", Cells(GridConstraint::FixedColumnCount, 2), 3, {400, 400}, {{5, 8}, {115, 8}, {5, 63}}},
      {"from the top right corner", fromTopRight, 3, {400, 400}, {{115, 8}, {5, 8}, {115, 63}}},
      {"down the columns first", columnsFirst, 3, {400, 400}, {{5, 8}, {5, 63}, {115, 8}}},
      {"as many columns as fit",
       Cells(GridConstraint::Flexible, 0),
       4,
       {300, 400},
       {{5, 8}, {115, 8}, {5, 63}, {115, 63}}},
      // Two cells of three columns: the used block is 210 wide and 50 high.
      {"the used block centred", centred, 2, {400, 200}, {{95, 75}, {205, 75}}},
  };
  for (const Case& c : cases) {
    std::vector<Vector2> insets = GridCellInsets(c.grid, c.children, c.size);
    ASSERT_EQ(insets.size(), c.insets.size()) << c.name;
    for (std::size_t i = 0; i < insets.size(); ++i) EXPECT_TRUE(Near(insets[i], c.insets[i])) << c.name << " " << i;
  }
}

TEST(GridArrangement, OwnSizeFromTheConstraint) {
  GridSettings columns = Cells(GridConstraint::FixedColumnCount, 3);
  EXPECT_FLOAT_EQ(GridMinWidth(columns, 7), 10 + 3 * 100 + 2 * 10);
  // Seven children in three columns need three rows, the last one partly filled.
  EXPECT_FLOAT_EQ(GridHeight(columns, 7, 0), 16 + 3 * 50 + 2 * 5);

  GridSettings rows = Cells(GridConstraint::FixedRowCount, 2);
  EXPECT_FLOAT_EQ(GridPreferredWidth(rows, 5), 10 + 3 * 100 + 2 * 10);
  EXPECT_FLOAT_EQ(GridHeight(rows, 5, 0), 16 + 2 * 50 + 5);

  // A flexible grid prefers a square and wraps to the width it is given.
  GridSettings flexible = Cells(GridConstraint::Flexible, 0);
  EXPECT_FLOAT_EQ(GridMinWidth(flexible, 9), 10 + 100);
  EXPECT_FLOAT_EQ(GridPreferredWidth(flexible, 9), 10 + 3 * 100 + 2 * 10);
  // A width of 230 leaves 220 inside, room for two columns (210), so nine cells take five rows.
  EXPECT_FLOAT_EQ(GridHeight(flexible, 9, 230), 16 + 5 * 50 + 4 * 5);
}

}  // namespace
}  // namespace engine
