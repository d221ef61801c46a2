/*
 * Connects the grid arithmetic to the layout rebuild: the component's fields are packed into
 * GridSettings, measured one axis at a time, and the resulting insets applied to the children. The
 * base class gathers those children in the horizontal input step, so that step has to run before
 * the others.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

GridSettings GridLayoutGroup::Settings() const {
  GridSettings grid;
  grid.padding = padding();
  grid.cellSize = _cellSize;
  grid.spacing = _spacing;
  grid.startCorner = _startCorner;
  grid.startAxis = _startAxis;
  grid.childAlignment = childAlignment();
  grid.constraint = _constraint;
  grid.constraintCount = _constraintCount;
  return grid;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int count = static_cast<int>(rectChildren().size());
  // A flexible size below 0 states no opinion.
  SetLayoutInputForAxis(GridMinWidth(Settings(), count), GridPreferredWidth(Settings(), count), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  // Reads the current width, so horizontal placement must be finished: a flexible grid wraps by
  // it.
  float height = GridHeight(Settings(), static_cast<int>(rectChildren().size()), rectTransform()->rect().width);
  SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const std::vector<RectTransform*>& children = rectChildren();
  std::vector<Vector2> insets =
      GridCellInsets(Settings(), static_cast<int>(children.size()), rectTransform()->rect().size());
  for (std::size_t i = 0; i < children.size(); ++i) {
    SetChildAlongAxis(*children[i], axis, insets[i][axis], _cellSize[axis]);
  }
}

}  // namespace engine
