#pragma once

// Children side by side, left to right in sibling order.

#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override {
    HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(0, false);
  }
  void CalculateLayoutInputVertical() override { CalculateAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace engine
