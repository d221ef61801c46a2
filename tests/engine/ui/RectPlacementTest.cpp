/*
 * Checks the arithmetic that turns anchors, pivot, size delta and anchored position into a
 * rectangle, without a scene or frames. The parent is a fixed 400 x 200 rectangle and the expected
 * numbers are worked out by hand. The anchored position is kept outside RectPlacement, so setters
 * that shift the rectangle are handed it and update it together with the size delta.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectPlacement.h"
#include "tests/engine/math/Near.h"

namespace engine {
namespace {

using testing::Near;

// A 400 x 200 parent whose pivot is its centre, as its children see it.
constexpr Rect kParent{-200.0f, -100.0f, 400.0f, 200.0f};

// The size is the anchors' span of the parent plus the size delta. The pivot is offset by the
// anchored position from a point between the anchors, chosen in the pivot's own proportion. For
// the left half, the width is 0.5 x 400 + 0 = 200 and the pivot's x is -200 + 5 = -195.
TEST(RectPlacement, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
  struct Case {
    const char* name;
    RectPlacement placement;
    Vector2 anchoredPosition;
    Vector2 size;
    Vector2 pivotPosition;
    // Measured from the pivot, so its min is minus pivot times size: pivot (1, 1) on 100 x 50
    // gives (-100, -50).
    Rect localRect;
  };
  const Case cases[] = {
      {"centred, fixed size",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0.5f, 0.5f}},
       {0, 0},
       {100, 50},
       {0, 0},
       {-50, -25, 100, 50}},
      {"bottom-left anchor, pivot at its own corner",
       {{0, 0}, {0, 0}, {100, 50}, {0, 0}},
       {10, 20},
       {100, 50},
       {-190, -80},
       {0, 0, 100, 50}},
      {"top-right anchor, pivot at its top-right",
       {{1, 1}, {1, 1}, {100, 50}, {1, 1}},
       {-10, -20},
       {100, 50},
       {190, 80},
       {-100, -50, 100, 50}},
      {"full stretch with a 20 inset all round",
       {{0, 0}, {1, 1}, {-40, -40}, {0.5f, 0.5f}},
       {0, 0},
       {360, 160},
       {0, 0},
       {-180, -80, 360, 160}},
      {"stretched across the top, pivot at the top",
       {{0, 1}, {1, 1}, {0, 30}, {0.5f, 1}},
       {0, 0},
       {400, 30},
       {0, 100},
       {-200, -30, 400, 30}},
      {"left half, pivot bottom-left",
       {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}},
       {5, 0},
       {200, 200},
       {-195, -100},
       {0, 0, 200, 200}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(c.placement.Size(kParent), c.size)) << c.name;
    EXPECT_TRUE(Near(c.placement.PivotPosition(kParent, c.anchoredPosition), c.pivotPosition)) << c.name;
    EXPECT_EQ(c.placement.LocalRect(kParent), c.localRect) << c.name;
  }
}

TEST(RectPlacement, OffsetsMoveOneCornerAndKeepTheOther) {
  RectPlacement placement{{0, 0}, {1, 1}, {0, 0}, {0.5f, 0.5f}};
  Vector2 anchored;
  // With full-stretch anchors the two offsets amount to a size delta of (-40, -60) and a pivot at
  // (-10, -10).
  placement.SetOffsetMin({10, 20}, anchored);
  placement.SetOffsetMax({-30, -40}, anchored);
  EXPECT_TRUE(Near(placement.OffsetMin(anchored), {10, 20}));
  EXPECT_TRUE(Near(placement.OffsetMax(anchored), {-30, -40}));
  EXPECT_TRUE(Near(placement.Size(kParent), {360, 140}));
  // The corners end up inset from the parent's corners by exactly the offsets.
  Vector2 pivot = placement.PivotPosition(kParent, anchored);
  Rect local = placement.LocalRect(kParent);
  EXPECT_TRUE(Near(pivot + local.min(), {-190, -80}));
  EXPECT_TRUE(Near(pivot + local.max(), {170, 60}));
}

TEST(RectPlacement, InsetFromAnEdgeAndSizeWithCurrentAnchors) {
  struct Case {
    RectEdge edge;
    float inset;
    float size;
    Vector2 nearCorner;  // the rectangle's corner at the edge, in the parent's space
  };
  const Case cases[] = {
      {RectEdge::Left, 10, 80, {-190, 0}},
      {RectEdge::Right, 10, 80, {190, 0}},
      {RectEdge::Top, 5, 40, {0, 95}},
      {RectEdge::Bottom, 5, 40, {0, -95}},
  };
  for (const Case& c : cases) {
    // The off-centre pivot exposes a mix-up of sides: Left must put it at -190 + 0.25 x 80 = -170,
    // Right at 190 - 0.75 x 80 = 130.
    RectPlacement placement{{0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0.25f, 0.75f}};
    Vector2 anchored;
    placement.SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size, anchored);
    int axis = (c.edge == RectEdge::Top || c.edge == RectEdge::Bottom) ? 1 : 0;
    bool far = c.edge == RectEdge::Right || c.edge == RectEdge::Top;
    Vector2 pivot = placement.PivotPosition(kParent, anchored);
    Rect local = placement.LocalRect(kParent);
    // Only the component on the edge's own axis is compared; the 0 in the other one is filler.
    float corner = pivot[axis] + (far ? local.max()[axis] : local.min()[axis]);
    EXPECT_FLOAT_EQ(corner, c.nearCorner[axis]) << static_cast<int>(c.edge);
    EXPECT_FLOAT_EQ(local.size()[axis], c.size) << static_cast<int>(c.edge);
  }

  RectPlacement stretched{{0, 0}, {1, 0.5f}, {0, 0}, {0.5f, 0.5f}};
  // The anchors span 400 x 100, so a size of 300 x 150 needs a size delta of 300 - 400 = -100 and
  // 150 - 100 = 50.
  stretched.SetSizeWithCurrentAnchors(0, 300, kParent);
  stretched.SetSizeWithCurrentAnchors(1, 150, kParent);
  EXPECT_TRUE(Near(stretched.Size(kParent), {300, 150}));
  EXPECT_TRUE(Near(stretched.sizeDelta, {-100, 50}));
}

}  // namespace
}  // namespace engine
