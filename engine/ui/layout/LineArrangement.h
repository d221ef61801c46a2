#pragma once

// The arithmetic of a horizontal or vertical layout group along one axis, as plain numbers.
// Positions are insets from the container's start edge (left for x, top for y), so a vertical
// group lays children downward.

#include <vector>

namespace engine {

// What the group knows of one child along the axis.
struct LayoutItem {
  float min = 0.0f;
  float preferred = 0.0f;
  float flexible = 0.0f;
  // The child's own size, kept when the group does not control sizes.
  float current = 0.0f;
};

// The group's settings along the axis.
struct LayoutLine {
  // The container's size along the axis, padding included.
  float size = 0.0f;
  float paddingStart = 0.0f;
  float paddingEnd = 0.0f;
  // Between neighbours; used only along the group's direction.
  float spacing = 0.0f;
  // Where free space goes: 0 all after the children, 0.5 half each side, 1 all before.
  float alignment = 0.0f;
  bool controlSize = true;
  bool forceExpand = true;
};

struct LayoutTotals {
  float min = 0.0f;
  float preferred = 0.0f;
  float flexible = 0.0f;
};

struct LayoutSlot {
  float position = 0.0f;
  float size = 0.0f;
};

// The group's own min/preferred/flexible sizes: along sums the children (with spacing), across
// takes the largest child. Padding is included; preferred is never below min.
LayoutTotals TotalsAlong(const std::vector<LayoutItem>& items, const LayoutLine& line);
LayoutTotals TotalsAcross(const std::vector<LayoutItem>& items, const LayoutLine& line);

// Along the direction: children in order, each between its min and preferred size as the room
// allows, then any surplus shared by flexibility; with no flexible child the surplus aligns the
// row. Across: each child fills the inner size within its limits and is aligned in it. A child
// whose size is not controlled keeps its own size and is aligned within the space it was given.
std::vector<LayoutSlot> PlaceAlong(const std::vector<LayoutItem>& items, const LayoutLine& line);
std::vector<LayoutSlot> PlaceAcross(const std::vector<LayoutItem>& items, const LayoutLine& line);

}  // namespace engine
