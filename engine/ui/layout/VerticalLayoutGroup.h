/*
 * Steers the base class for a vertical stack: each pass names its axis, 0 for widths across the
 * stack and 1 for heights along it, with true for vertical.
 */
#pragma once

// Children stacked top to bottom in sibling order.

#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override {
    HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(0, true);
  }
  void CalculateLayoutInputVertical() override { CalculateAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine
