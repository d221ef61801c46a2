/*
 * Holds the settings of a grid with equal cells and hooks it into the layout rebuild. Each setter
 * goes through SetProperty, which asks for a rebuild when the value really changes. In a rebuild
 * the width is measured and applied before the height, because the number of rows can depend on
 * the width.
 */
#pragma once

// Lays the children out in cells of one size, line by line from a start corner. See
// GridArrangement for the arithmetic.

#include "engine/math/Vector2.h"
#include "engine/ui/layout/GridArrangement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  using Corner = GridCorner;
  using Axis = GridAxis;
  using Constraint = GridConstraint;

  Corner startCorner() const { return _startCorner; }
  void SetStartCorner(Corner corner) { SetProperty(_startCorner, corner); }
  Axis startAxis() const { return _startAxis; }
  void SetStartAxis(Axis axis) { SetProperty(_startAxis, axis); }
  const Vector2& cellSize() const { return _cellSize; }
  void SetCellSize(const Vector2& size) { SetProperty(_cellSize, size); }
  const Vector2& spacing() const { return _spacing; }
  void SetSpacing(const Vector2& spacing) { SetProperty(_spacing, spacing); }
  Constraint constraint() const { return _constraint; }
  void SetConstraint(Constraint constraint) { SetProperty(_constraint, constraint); }
  // Columns (FixedColumnCount) or rows (FixedRowCount); at least 1.
  int constraintCount() const { return _constraintCount; }
  // Clamped before it is compared, so passing 0 to a grid that already holds 1 changes nothing and
  // asks for no rebuild.
  void SetConstraintCount(int count) { SetProperty(_constraintCount, count < 1 ? 1 : count); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  // Each pass computes the insets for both axes but applies just its own.
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 private:
  // Built anew on each call from these fields and the base class's padding and alignment, so there
  // is no cached copy to keep in step.
  GridSettings Settings() const;
  void SetCellsAlongAxis(int axis);

  Corner _startCorner = Corner::UpperLeft;
  Axis _startAxis = Axis::Horizontal;
  Vector2 _cellSize{100.0f, 100.0f};
  Vector2 _spacing;
  Constraint _constraint = Constraint::Flexible;
  int _constraintCount = 2;
};

}  // namespace engine
