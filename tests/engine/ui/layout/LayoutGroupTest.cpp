/*
 * Runs the layout components on real objects under a canvas and checks where the children end up.
 * Each test builds a small hierarchy, lets a frame step or a forced rebuild do the layout, then
 * compares insets and sizes. Later changes to the same hierarchy show that a layout is redone
 * without being asked for explicitly.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "tests/engine/math/Near.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine {
namespace {

using testing::Near;

// Holds the canvas under which each test builds its own hierarchy.
class LayoutGroupTest : public testing_support::UIFixture {
 protected:
  LayoutGroupTest() : canvas(MakeCanvas("Canvas")) {}

  // The child's top-left corner, as an inset from the top-left corner of its parent.
  static Vector2 Inset(RectTransform& child) {
    // The cast is unchecked, so the child's parent must be a RectTransform. Rects are relative to
    // their own pivot and y grows upward, hence the top inset is the parent's yMax less the
    // child's top edge. With centred pivots, a 280 x 40 child at local (0, 210) in a 300 x 500
    // parent gives 0 - 140 + 150 = 10 and 250 - (210 + 20) = 20. Rotation and scale are not taken
    // into account.
    auto* parent = static_cast<RectTransform*>(child.parent());
    Rect outer = parent->rect();
    Vector3 local = child.localPosition();
    Rect own = child.rect();
    return {local.x + own.xMin() - outer.xMin(), outer.yMax() - (local.y + own.yMax())};
  }

  Canvas* canvas;
};

TEST_F(LayoutGroupTest, AVerticalGroupStacksActiveChildrenInSiblingOrder) {
  RectTransform* list = MakeRect("List", canvas->transform(), {0, 0}, {300, 500});
  auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  // 10 on the left and right, 20 at the top and nothing at the bottom, which is why the preferred
  // height below ends with the last child.
  group->SetPadding({10, 10, 20, 0});
  group->SetSpacing(5);
  group->SetChildForceExpandHeight(false);
  group->SetChildControlHeight(false);
  RectTransform* a = MakeRect("A", list, {0, 0}, {50, 40});
  RectTransform* b = MakeRect("B", list, {0, 0}, {50, 60});
  // Tall enough that counting it by mistake would push C far down.
  RectTransform* hidden = MakeRect("Hidden", list, {0, 0}, {50, 1000});
  RectTransform* c = MakeRect("C", list, {0, 0}, {50, 30});
  hidden->gameObject()->SetActive(false);
  Step();

  // Each top is the previous one plus that child's height and the spacing: 20, then 20 + 40 + 5 =
  // 65, then 65 + 60 + 5 = 130.
  EXPECT_TRUE(Near(Inset(*a), {10, 20}));
  EXPECT_TRUE(Near(Inset(*b), {10, 65}));
  EXPECT_TRUE(Near(Inset(*c), {10, 130}));
  // Widths are controlled and forced to the inner width; heights stay.
  EXPECT_TRUE(Near(b->rect().size(), {280, 60}));
  EXPECT_FLOAT_EQ(group->preferredHeight(), 20 + 40 + 5 + 60 + 5 + 30);

  // New order and a child switched on are picked up on the next frame.
  c->SetSiblingIndex(0);
  hidden->gameObject()->SetActive(true);
  hidden->SetSizeDelta({50, 10});
  Step();
  // C now leads, so the tops become 20, 20 + 30 + 5 = 55, 55 + 40 + 5 = 100 and 100 + 60 + 5 =
  // 165.
  EXPECT_TRUE(Near(Inset(*c), {10, 20}));
  EXPECT_TRUE(Near(Inset(*a), {10, 55}));
  EXPECT_TRUE(Near(Inset(*b), {10, 100}));
  EXPECT_TRUE(Near(Inset(*hidden), {10, 165}));
}

TEST_F(LayoutGroupTest, AHorizontalGroupSharesRoomByLayoutElements) {
  RectTransform* row = MakeRect("Row", canvas->transform(), {0, 0}, {400, 100});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  group->SetSpacing(10);
  // Has no effect across the width while a flexible child takes up the surplus; it shows in the
  // heights once they are no longer forced.
  group->SetChildAlignment(TextAnchor::MiddleCenter);
  RectTransform* fixed = MakeRect("Fixed", row);
  auto* fixedElement = fixed->gameObject()->AddComponent<LayoutElement>();
  fixedElement->SetPreferredWidth(100);
  fixedElement->SetPreferredHeight(40);
  RectTransform* stretchy = MakeRect("Stretchy", row);
  auto* stretchyElement = stretchy->gameObject()->AddComponent<LayoutElement>();
  stretchyElement->SetMinWidth(50);
  stretchyElement->SetFlexibleWidth(1);
  RectTransform* ignored = MakeRect("Ignored", row, {7, 7}, {30, 30});
  // An ignored child takes neither a slot nor spacing, and the group leaves its position alone.
  ignored->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  Step();

  EXPECT_TRUE(Near(Inset(*fixed), {0, 0}));
  EXPECT_TRUE(Near(fixed->rect().size(), {100, 100}));
  // The stretchy child gets what is left of the row: 400 - 100 - 10 = 290, starting after the
  // fixed child and the spacing.
  EXPECT_TRUE(Near(Inset(*stretchy), {110, 0}));
  EXPECT_TRUE(Near(stretchy->rect().size(), {290, 100}));
  EXPECT_TRUE(Near(ignored->anchoredPosition(), {7, 7}));

  // Heights not forced: each child gets its preferred height, centred.
  group->SetChildForceExpandHeight(false);
  Step();
  EXPECT_TRUE(Near(fixed->rect().size(), {100, 40}));
  // (100 - 40) / 2 = 30 above and below.
  EXPECT_TRUE(Near(Inset(*fixed), {0, 30}));
}

TEST_F(LayoutGroupTest, AGridFillsRowsOfItsColumnCount) {
  RectTransform* grid = MakeRect("Grid", canvas->transform(), {0, 0}, {500, 500});
  auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
  layout->SetCellSize({80, 60});
  layout->SetSpacing({10, 10});
  layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  layout->SetConstraintCount(3);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("Cell " + std::to_string(i), grid));
  Step();
  // Columns are 80 + 10 = 90 apart and rows 60 + 10 = 70, so the fourth cell wraps to the start of
  // the second row.
  const Vector2 expected[] = {{0, 0}, {90, 0}, {180, 0}, {0, 70}, {90, 70}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(Near(Inset(*cells[i]), expected[i])) << i;
    EXPECT_TRUE(Near(cells[i]->rect().size(), {80, 60})) << i;
  }
}

TEST_F(LayoutGroupTest, AFitterSizesScrollContentToItsGroup) {
  // Anchors and pivot all sit in the top-left corner, so the size given here is the actual size,
  // and a change of height moves only the lower edge.
  RectTransform* content = MakeRect("Content", canvas->transform(), {0, 0}, {300, 0}, {0, 1}, {0, 1}, {0, 1});
  auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->SetSpacing(10);
  group->SetPadding({0, 0, 5, 5});
  auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 4; ++i) {
    auto* element = MakeRect("Row " + std::to_string(i), content)->gameObject()->AddComponent<LayoutElement>();
    element->SetPreferredHeight(50);
  }
  // A forced rebuild takes effect at once, without waiting for the frame.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  EXPECT_FLOAT_EQ(content->rect().height, 5 + 4 * 50 + 3 * 10 + 5);
  // Only the vertical fit is set, so the width must come through the rebuild unchanged.
  EXPECT_FLOAT_EQ(content->rect().width, 300);

  MakeRect("Row 4", content)->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(50);
  // No forced rebuild this time: adding a row has to be enough for the next frame to grow the
  // content from 240 to 300.
  Step();
  EXPECT_FLOAT_EQ(content->rect().height, 5 + 5 * 50 + 4 * 10 + 5);
}

TEST_F(LayoutGroupTest, AFittedTextFollowsItsString) {
  // Starts far from the expected size in both directions, so a fit that did nothing would be
  // noticed.
  RectTransform* label = MakeRect("Label", canvas->transform(), {0, 0}, {10, 10});
  Text* text = label->gameObject()->AddComponent<Text>();
  text->SetFontSize(20);
  auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  text->SetText("<b>Gems</b> x3");
  Step();
  // The estimate: 10 units a character (11 in bold) on a line of 23.
  EXPECT_TRUE(Near(label->rect().size(), {4 * 11 + 3 * 10, 23}));
  // Tags are left out of the measured width but remain in the string that the component returns.
  EXPECT_EQ(text->text(), "<b>Gems</b> x3");
}

}  // namespace
}  // namespace engine
