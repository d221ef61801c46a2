/*
 * Measures and places children in a row or column through one shared path for both directions.
 * Describe turns the group and its children into plain numbers, the line arithmetic works out
 * totals or slots, and the results go back to the base class or the children. Measuring and
 * placing build their lines separately, so placing sees the rectangle's size at that moment.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/AnchorAlignment.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/layout/LineArrangement.h"

namespace engine {
namespace {

struct Line {
  std::vector<LayoutItem> items;
  LayoutLine settings;
};

// Reads the children gathered by the base class and keeps their order, so item i stays child i.
Line Describe(const HorizontalOrVerticalLayoutGroup& group, const std::vector<RectTransform*>& children, int axis,
              bool controlSize, bool forceExpand) {
  Line line;
  line.settings.size = group.rectTransform()->rect().size()[axis];
  line.settings.paddingStart = group.padding().Start(axis);
  line.settings.paddingEnd = group.padding().End(axis);
  line.settings.spacing = group.spacing();
  line.settings.alignment = AlignmentOnAxis(group.childAlignment(), axis);
  line.settings.controlSize = controlSize;
  line.settings.forceExpand = forceExpand;
  line.items.reserve(children.size());
  for (RectTransform* child : children) {
    LayoutItem item;
    item.current = child->sizeDelta()[axis];
    // Layout sizes are looked up just for children the group may resize; the others are described
    // by their present sizeDelta.
    if (controlSize) {
      item.min = LayoutUtility::GetMinSize(*child, axis);
      item.preferred = LayoutUtility::GetPreferredSize(*child, axis);
      item.flexible = LayoutUtility::GetFlexibleSize(*child, axis);
    }
    line.items.push_back(item);
  }
  return line;
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis, bool vertical) {
  bool control = axis == 0 ? _childControlWidth : _childControlHeight;
  bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
  Line line = Describe(*this, rectChildren(), axis, control, expand);
  // True when the axis is the one the children follow: x in a row, y in a column. A row on axis 1
  // gives true == false, so its heights are handled across the line.
  bool along = (axis == 1) == vertical;
  LayoutTotals totals = along ? TotalsAlong(line.items, line.settings) : TotalsAcross(line.items, line.settings);
  SetLayoutInputForAxis(totals.min, totals.preferred, totals.flexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool vertical) {
  bool control = axis == 0 ? _childControlWidth : _childControlHeight;
  bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
  Line line = Describe(*this, rectChildren(), axis, control, expand);
  bool along = (axis == 1) == vertical;
  std::vector<LayoutSlot> slots =
      along ? PlaceAlong(line.items, line.settings) : PlaceAcross(line.items, line.settings);
  // Slots are matched to children by index, so the child list must not change between Describe and
  // this loop.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    SetChildAlongAxis(*rectChildren()[i], axis, slots[i].position, slots[i].size);
  }
}

}  // namespace engine
