/*
 * Works out sizes and positions for a row of children on one axis, without touching any object.
 * Effective first adjusts each child to the group's settings, and both the totals and the
 * placements use that adjusted item. PlaceAlong starts from TotalsAlong to learn how much room is
 * spare or short, while PlaceAcross treats each child alone. Slot then turns the space given to a
 * child into its final position and size.
 */
#include "engine/ui/layout/LineArrangement.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// The sizes the group works with: an uncontrolled child counts as exactly its own size, and force
// expand makes every child at least a little flexible.
LayoutItem Effective(const LayoutItem& item, const LayoutLine& line) {
  LayoutItem result = item;
  if (!line.controlSize) {
    result.min = item.current;
    result.preferred = item.current;
    result.flexible = 0.0f;
  }
  result.preferred = std::max(result.min, result.preferred);
  // Applied after the reset to 0 above, so an uncontrolled child still takes a share of the
  // surplus as space, though Slot keeps its size.
  if (line.forceExpand) result.flexible = std::max(result.flexible, 1.0f);
  return result;
}

// With size 100, padding 10 on both sides, 40 required and alignment 0.5, the surplus is 40 and
// the offset 10 + 20 = 30.
float StartOffset(const LayoutLine& line, float requiredWithoutPadding) {
  float surplus = line.size - (requiredWithoutPadding + line.paddingStart + line.paddingEnd);
  return line.paddingStart + surplus * line.alignment;
}

// Uses the raw item for its current size. An uncontrolled child of 30 in a space of 50 with
// alignment 1 moves 20 further in.
LayoutSlot Slot(const LayoutItem& item, const LayoutLine& line, float position, float space) {
  if (line.controlSize) return {position, space};
  return {position + (space - item.current) * line.alignment, item.current};
}

}  // namespace

LayoutTotals TotalsAlong(const std::vector<LayoutItem>& items, const LayoutLine& line) {
  LayoutTotals totals;
  for (std::size_t i = 0; i < items.size(); ++i) {
    LayoutItem item = Effective(items[i], line);
    // Spacing goes before each child but the first, so three children have two gaps and an empty
    // group is padding alone.
    float gap = i > 0 ? line.spacing : 0.0f;
    totals.min += item.min + gap;
    totals.preferred += item.preferred + gap;
    totals.flexible += item.flexible;
  }
  float padding = line.paddingStart + line.paddingEnd;
  totals.min += padding;
  totals.preferred = std::max(totals.min, totals.preferred + padding);
  return totals;
}

LayoutTotals TotalsAcross(const std::vector<LayoutItem>& items, const LayoutLine& line) {
  LayoutTotals totals;
  for (const LayoutItem& raw : items) {
    LayoutItem item = Effective(raw, line);
    totals.min = std::max(totals.min, item.min);
    totals.preferred = std::max(totals.preferred, item.preferred);
    totals.flexible = std::max(totals.flexible, item.flexible);
  }
  float padding = line.paddingStart + line.paddingEnd;
  totals.min += padding;
  totals.preferred = std::max(totals.min, totals.preferred + padding);
  return totals;
}

// Two children of min 20, preferred 40 and flexible 1, without padding or spacing, get 50 each in
// a size of 100 and 30 each in a size of 60. Below the summed min they stay at min and run past
// the end.
std::vector<LayoutSlot> PlaceAlong(const std::vector<LayoutItem>& items, const LayoutLine& line) {
  LayoutTotals totals = TotalsAlong(items, line);
  float position = line.paddingStart;
  float perFlexible = 0.0f;
  float surplus = line.size - totals.preferred;
  if (surplus > 0.0f) {
    if (totals.flexible == 0.0f) {
      // StartOffset adds the padding itself, so it is taken out of the total here.
      position = StartOffset(line, totals.preferred - line.paddingStart - line.paddingEnd);
    } else {
      perFlexible = surplus / totals.flexible;
    }
  }
  // Short of room, every child gives up the same share of the way from preferred down to min.
  float minToPreferred = 0.0f;
  // Equal totals would divide by zero, and there is then nothing to interpolate.
  if (totals.min != totals.preferred) {
    minToPreferred = Mathf::Clamp01((line.size - totals.min) / (totals.preferred - totals.min));
  }

  std::vector<LayoutSlot> slots;
  slots.reserve(items.size());
  for (const LayoutItem& raw : items) {
    LayoutItem item = Effective(raw, line);
    float space = Mathf::LerpUnclamped(item.min, item.preferred, minToPreferred) + item.flexible * perFlexible;
    slots.push_back(Slot(raw, line, position, space));
    position += space + line.spacing;
  }
  return slots;
}

std::vector<LayoutSlot> PlaceAcross(const std::vector<LayoutItem>& items, const LayoutLine& line) {
  float inner = line.size - line.paddingStart - line.paddingEnd;
  std::vector<LayoutSlot> slots;
  slots.reserve(items.size());
  for (const LayoutItem& raw : items) {
    LayoutItem item = Effective(raw, line);
    float upper = item.flexible > 0.0f ? line.size : item.preferred;
    // The upper limit is raised to min because std::clamp needs ordered bounds. With an inner size
    // of 80, a preferred 50 stays 50, a flexible child gets 80, and a min of 90 overflows at 90.
    float space = std::clamp(inner, item.min, std::max(item.min, upper));
    slots.push_back(Slot(raw, line, StartOffset(line, space), space));
  }
  return slots;
}

}  // namespace engine
