/*
 * Checks the one-dimensional arithmetic of laying children in a line, on plain numbers. One set of
 * tests places children along the direction of the line, the other across it, where each child is
 * placed on its own. Both also check the totals a line reports for itself.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout/LineArrangement.h"

namespace engine {
namespace {

struct Expected {
  float position;
  float size;
};

// Compares slot by slot. The size is asserted first, since the loop indexes both vectors; a failed
// assertion leaves only this helper, and the caller goes on to its next case.
void ExpectSlots(const std::vector<LayoutSlot>& slots, const std::vector<Expected>& expected, const char* name) {
  ASSERT_EQ(slots.size(), expected.size()) << name;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EXPECT_FLOAT_EQ(slots[i].position, expected[i].position) << name << ", child " << i;
    EXPECT_FLOAT_EQ(slots[i].size, expected[i].size) << name << ", child " << i;
  }
}

TEST(LineArrangement, AlongTheDirection) {
  // Three children: min 10/20/10, preferred 50/60/40, the last one flexible.
  const std::vector<LayoutItem> items = {{10, 50, 0, 30}, {20, 60, 0, 30}, {10, 40, 1, 30}};
  struct Case {
    const char* name;
    LayoutLine line;
    std::vector<Expected> slots;
  };
  // A line lists its size, the padding at both ends, the spacing, the alignment, then whether
  // sizes are controlled and whether expansion is forced. In the first case 300 - 20 leaves 280
  // and the preferred sizes with spacing take 160, so the flexible child grows by 120 to 160.
  // Forced expansion splits the same 120 into 40 for each child. In the last case each share is
  // 100, and (100 - 30) / 2 = 35 centres a child in it.
  const std::vector<Case> cases = {
      {"room for preferred, surplus to the flexible child",
       {300, 10, 10, 5, 0, true, false},
       {{10, 50}, {65, 60}, {130, 160}}},
      {"force expand shares the surplus evenly",
       {300, 10, 10, 5, 0, true, true},
       {{10, 50 + 40}, {105, 60 + 40}, {210, 40 + 40}}},
      {"between min and preferred: everyone gives up the same share",
       // min total 10+20+10+2*5 = 50, preferred 160: room 105 is halfway
       {105, 0, 0, 5, 0, true, false},
       {{0, 30}, {35, 40}, {80, 25}}},
      {"below min: children keep their min and overflow", {20, 0, 0, 5, 0, true, false}, {{0, 10}, {15, 20}, {40, 10}}},
      {"sizes not controlled: own sizes, spaced by the given room",
       {300, 0, 0, 10, 0, false, false},
       {{0, 30}, {40, 30}, {80, 30}}},
      {"sizes not controlled, force expand: each own size centred in an equal share",
       {300, 0, 0, 0, 0.5f, false, true},
       {{35, 30}, {135, 30}, {235, 30}}},
  };
  for (const Case& c : cases) ExpectSlots(PlaceAlong(items, c.line), c.slots, c.name);
}

TEST(LineArrangement, SurplusWithoutFlexibleChildrenFollowsTheAlignment) {
  const std::vector<LayoutItem> items = {{0, 40, 0, 0}, {0, 60, 0, 0}};
  struct Case {
    float alignment;
    float first;
  };
  // 200 of room, 10 padding each side, 10 spacing, 110 used: 70 left over.
  for (const Case& c : {Case{0.0f, 10.0f}, Case{0.5f, 45.0f}, Case{1.0f, 80.0f}}) {
    LayoutLine line{200, 10, 10, 10, c.alignment, true, false};
    // The alignment scales the leftover 70: at 0.5 the row starts at 10 + 35 = 45. The second
    // child follows 40 + 10 further on.
    ExpectSlots(PlaceAlong(items, line), {{c.first, 40}, {c.first + 50, 60}}, "aligned row");
  }
  LayoutTotals totals = TotalsAlong(items, {200, 10, 10, 10, 0, true, false});
  // Totals include padding and spacing, so even children with no minimum need 20 + 10 = 30.
  EXPECT_FLOAT_EQ(totals.min, 30);
  EXPECT_FLOAT_EQ(totals.preferred, 130);
  EXPECT_FLOAT_EQ(totals.flexible, 0);
}

TEST(LineArrangement, AcrossTheDirection) {
  const std::vector<LayoutItem> items = {{10, 30, 0, 20}, {10, 300, 0, 20}, {10, 30, 1, 20}};
  struct Case {
    const char* name;
    LayoutLine line;
    std::vector<Expected> slots;
  };
  // The inner size is 100 - 10 = 90. The preferred 300 is cut to 90, a centred 30 starts at 5 +
  // (90 - 30) / 2 = 35, and an own size of 20 aligned at the end starts at 5 + 90 - 20 = 75.
  const std::vector<Case> cases = {
      {"controlled: preferred, capped by the inner size, flexible fills it",
       {100, 5, 5, 0, 0, true, false},
       {{5, 30}, {5, 90}, {5, 90}}},
      {"controlled and centred", {100, 5, 5, 0, 0.5f, true, false}, {{35, 30}, {5, 90}, {5, 90}}},
      {"force expand fills the inner size", {100, 5, 5, 0, 0, true, true}, {{5, 90}, {5, 90}, {5, 90}}},
      {"not controlled: own size aligned at the end", {100, 5, 5, 0, 1, false, false}, {{75, 20}, {75, 20}, {75, 20}}},
  };
  for (const Case& c : cases) ExpectSlots(PlaceAcross(items, c.line), c.slots, c.name);

  // Across the line the largest child decides, not the sum: 10 + 10 for the minimum and 300 + 10
  // for the preferred size.
  LayoutTotals totals = TotalsAcross(items, {100, 5, 5, 0, 0, true, false});
  EXPECT_FLOAT_EQ(totals.min, 20);
  EXPECT_FLOAT_EQ(totals.preferred, 310);
  EXPECT_FLOAT_EQ(totals.flexible, 1);
}

}  // namespace
}  // namespace engine
