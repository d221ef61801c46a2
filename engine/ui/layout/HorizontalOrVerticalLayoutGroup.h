#pragma once

// Lays the children out in one row (horizontal) or one column (vertical), in sibling order, with
// `spacing` between neighbours. See LineArrangement for how sizes are shared.

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return _spacing; }
  void SetSpacing(float spacing) { SetProperty(_spacing, spacing); }
  // Spread the surplus over children that offer no flexibility of their own.
  bool childForceExpandWidth() const { return _childForceExpandWidth; }
  void SetChildForceExpandWidth(bool expand) { SetProperty(_childForceExpandWidth, expand); }
  bool childForceExpandHeight() const { return _childForceExpandHeight; }
  void SetChildForceExpandHeight(bool expand) { SetProperty(_childForceExpandHeight, expand); }
  // Set the children's sizes from their layout sizes; off, each child keeps its own size.
  bool childControlWidth() const { return _childControlWidth; }
  void SetChildControlWidth(bool control) { SetProperty(_childControlWidth, control); }
  bool childControlHeight() const { return _childControlHeight; }
  void SetChildControlHeight(bool control) { SetProperty(_childControlHeight, control); }

 protected:
  HorizontalOrVerticalLayoutGroup() = default;

  void CalculateAlongAxis(int axis, bool vertical);
  void SetChildrenAlongAxis(int axis, bool vertical);

 private:
  float _spacing = 0.0f;
  bool _childForceExpandWidth = true;
  bool _childForceExpandHeight = true;
  bool _childControlWidth = true;
  bool _childControlHeight = true;
};

}  // namespace engine
