/*
 * Checks where rectangles land once they hang in a real canvas: scaled, resized, moved,
 * reparented, copied, or shown through a camera. Each test builds a small tree with the fixture's
 * builders, changes the screen or the tree, and compares anchored positions, sizes and corners
 * with pixels worked out by hand. The screen size is shared static state, so a test that changes
 * it runs a frame with Step before reading what the canvas made of it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/math/Near.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine {
namespace {

using testing::Near;

class RectTransformTest : public testing_support::UIFixture {
 protected:
  // The screen rectangle of an overlay element: its world corners are pixels.
  static Rect ScreenRect(RectTransform& rect) {
    // Corners 0 and 2 are the bottom-left and top-right ones. They give the full pixel extent only
    // while the rectangle is unrotated, as it is in these tests.
    auto corners = rect.GetWorldCorners();
    return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  }
};

TEST_F(RectTransformTest, AnchorsAndPivotsUnderAScaledCanvasLandOnTheRightPixels) {
  Screen::SetWidth(1080);
  Screen::SetHeight(2340);
  Canvas* canvas = MakeCanvas("Canvas");
  CanvasScaler* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(1.0f);
  Step();
  // Matching fully on height makes the factor 2340 / 1920 = 1.21875. The canvas is then 1920 units
  // high and 1080 / 1.21875, about 886, units wide, so its width differs from the reference width.
  const float s = 1.21875f;
  ASSERT_FLOAT_EQ(canvas->scaleFactor(), s);
  EXPECT_TRUE(Near(canvas->rectTransform()->rect().size(), {1080 / s, 1920}));

  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect pixels;
  };
  const float width = 1080 / s;  // the canvas's width in canvas units
  // Offsets and sizes are in canvas units and become pixels when multiplied by s. For the
  // top-right case the right edge is 20 units in from the screen's edge and the left one 20 + 200
  // = 220 units in; vertically they are 30 and 30 + 100 = 130.
  const Case cases[] = {
      {"top-right corner, pivot top-right",
       {1, 1},
       {1, 1},
       {1, 1},
       {-20, -30},
       {200, 100},
       Rect::MinMaxRect(1080 - 220 * s, 2340 - 130 * s, 1080 - 20 * s, 2340 - 30 * s)},
      {"bottom-left corner, pivot bottom-left",
       {0, 0},
       {0, 0},
       {0, 0},
       {10, 10},
       {50, 50},
       Rect::MinMaxRect(10 * s, 10 * s, 60 * s, 60 * s)},
      {"centred with an offset",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {100, 0},
       {40, 20},
       Rect::MinMaxRect(540 + 80 * s, 1170 - 10 * s, 540 + 120 * s, 1170 + 10 * s)},
      {"a bar across the bottom, 10 in from the sides",
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 0},
       {-20, 150},
       Rect::MinMaxRect(10 * s, 0, (width - 10) * s, 150 * s)},
      {"full screen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, Rect::MinMaxRect(0, 0, 1080, 2340)},
  };
  for (const Case& c : cases) {
    RectTransform* rect =
        MakeRect(c.name, canvas->transform(), c.anchoredPosition, c.sizeDelta, c.anchorMin, c.anchorMax, c.pivot);
    Rect pixels = ScreenRect(*rect);
    EXPECT_TRUE(Near(pixels.min(), c.pixels.min(), 1e-2f)) << c.name;
    EXPECT_TRUE(Near(pixels.max(), c.pixels.max(), 1e-2f)) << c.name;
    // No camera is passed because an overlay canvas has world positions equal to screen pixels.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, c.pixels.center(), nullptr)) << c.name;
  }
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPositionWhenTheScreenChanges) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* corner = MakeRect("Corner", canvas->transform(), {-10, -10}, {100, 100}, {1, 1}, {1, 1}, {1, 1});
  RectTransform* stretched = MakeRect("Stretched", canvas->transform(), {0, 0}, {-40, -40}, {0, 0}, {1, 1});
  RectTransform* inner = MakeRect("Inner", stretched, {5, 5}, {20, 20}, {0, 0}, {0, 0}, {0, 0});

  // The rectangles were laid out on the fixture's 1080 x 1920 screen, so the new size has to reach
  // them through their anchors. The corner one follows the top-right to (800 - 10, 600 - 10). The
  // stretched one loses 40 on each axis and starts at (20, 20), which puts the inner one at (25,
  // 25).
  Screen::SetWidth(800);
  Screen::SetHeight(600);
  Step();
  EXPECT_TRUE(Near(corner->anchoredPosition(), {-10, -10}));
  EXPECT_TRUE(Near(ScreenRect(*corner).max(), {790, 590}));
  EXPECT_TRUE(Near(stretched->rect().size(), {760, 560}));
  EXPECT_TRUE(Near(ScreenRect(*inner).min(), {25, 25}));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* rect = MakeRect("Panel", canvas->transform(), {0, 0}, {100, 100}, {0, 0}, {0, 0}, {0, 0});
  // Anchored at the canvas's bottom-left, which is pixel (0, 0), the rectangle has an anchored
  // position equal to its world position.
  rect->SetPosition({300, 400, 0});
  EXPECT_TRUE(Near(rect->anchoredPosition(), {300, 400}));
  // The pivot moves the rectangle around a fixed anchored position.
  rect->SetPivot({1, 1});
  EXPECT_TRUE(Near(rect->anchoredPosition(), {300, 400}));
  // The 100 x 100 rectangle now extends left and down from (300, 400) instead of right and up.
  EXPECT_TRUE(Near(ScreenRect(*rect).min(), {200, 300}));
}

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredPositionOrTheWorldPlace) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* small = MakeRect("Small", canvas->transform(), {0, 0}, {200, 200});
  RectTransform* large = MakeRect("Large", canvas->transform(), {300, 0}, {600, 600});

  // Anchored at the bottom-left corners: Small's is at (-100, -100) in the canvas, Large's at (0, -300).
  RectTransform* kept = MakeRect("Kept", small, {10, 20}, {50, 50}, {0, 0}, {0, 0});
  // Passing false keeps the anchored position and lets the rectangle jump to the new parent's
  // corner. The 25 in the expected pixels is half its size, since its pivot is its centre.
  kept->SetParent(large, false);
  EXPECT_TRUE(Near(kept->anchoredPosition(), {10, 20}));
  EXPECT_TRUE(Near(ScreenRect(*kept).min(), {540 + 0 + 10 - 25, 960 - 300 + 20 - 25}));

  RectTransform* placed = MakeRect("Placed", small, {10, 20}, {50, 50}, {0, 0}, {0, 0});
  Rect before = ScreenRect(*placed);
  // Passing true does the reverse: the pixels stay and the anchored position is recomputed. The
  // pivot lies at (-90, -80) in the canvas, which from Large's corner at (0, -300) reads (-90,
  // 220).
  placed->SetParent(large, true);
  EXPECT_TRUE(Near(ScreenRect(*placed).min(), before.min()));
  EXPECT_TRUE(Near(placed->anchoredPosition(), {-100 + 10 - 0, -100 + 20 + 300}));

  // A copy under another parent keeps the template's anchored position.
  RectTransform* copy = static_cast<RectTransform*>(Object::Instantiate(kept->gameObject(), small, false)->transform());
  EXPECT_TRUE(Near(copy->anchoredPosition(), {10, 20}));
  EXPECT_TRUE(Near(ScreenRect(*copy).min(), {540 - 100 + 10 - 25, 960 - 100 + 20 - 25}));
}

TEST_F(RectTransformTest, ACameraCanvasFillsItsCamerasView) {
  struct Case {
    const char* name;
    bool orthographic;
    Rect viewport;
  };
  // The last case shows that the canvas follows the camera's pixel rectangle and not the whole
  // screen: its view is 1080 x 960 pixels, so at scale factor 2 the canvas measures 540 x 480.
  const Case cases[] = {
      {"perspective, full screen", false, {0, 0, 1, 1}},
      {"orthographic, full screen", true, {0, 0, 1, 1}},
      {"perspective, top half of the screen", false, {0, 0.5f, 1, 0.5f}},
  };
  for (const Case& c : cases) {
    GameObject* view = GameObject::Create(std::string("Camera ") + c.name);
    // A shifted and tilted camera makes sure the canvas is placed relative to the camera and not
    // to the world axes.
    view->transform()->SetPosition({3, 10, -5});
    view->transform()->SetEulerAngles({30, 20, 0});
    Camera* camera = view->AddComponent<Camera>();
    camera->SetOrthographic(c.orthographic);
    camera->SetRect(c.viewport);
    Canvas* canvas = MakeCanvas(std::string("Canvas ") + c.name);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(20);
    canvas->SetScaleFactor(2);
    // Refreshes the canvas at once, so the checks below need no frame in between.
    canvas->UpdateRect();
    Rect pixels = camera->pixelRect();
    EXPECT_TRUE(Near(canvas->rectTransform()->rect().size(), pixels.size() / 2, 1e-3f)) << c.name;

    RectTransform* corner = MakeRect("Corner", canvas->transform(), {0, 0}, {50, 25}, {1, 1}, {1, 1}, {1, 1});
    auto corners = corner->GetWorldCorners();
    // The element's 50 x 25 units cover 100 x 50 pixels at scale factor 2, ending exactly at the
    // view's top-right corner.
    EXPECT_TRUE(Near(RectTransformUtility::WorldToScreenPoint(camera, corners[2]), pixels.max(), 0.05f)) << c.name;
    EXPECT_TRUE(
        Near(RectTransformUtility::WorldToScreenPoint(camera, corners[0]), pixels.max() - Vector2{100, 50}, 0.05f))
        << c.name;
    Vector2 local;
    // This pixel is the element's centre. Local points are measured from the pivot, here the
    // top-right corner, and in canvas units, so 50 x 25 pixels away becomes (-25, -12.5).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*corner, pixels.max() - Vector2{50, 25},
                                                                         camera, local))
        << c.name;
    EXPECT_TRUE(Near(local, {-25, -12.5f}, 1e-2f)) << c.name;
    // The canvas goes before the camera it refers to, and both go before the next case builds its
    // own pair.
    Object::DestroyImmediate(canvas->gameObject());
    Object::DestroyImmediate(view);
  }
}

}  // namespace
}  // namespace engine
