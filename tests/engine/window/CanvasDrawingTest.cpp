/*
 * Renders scenes to a picture and checks single pixels to see that cameras, canvases and graphics
 * draw where and how they should. Each test builds its scene from the static helpers, takes a
 * frame, then probes points chosen just inside or outside an expected edge. Exact colours are
 * compared where the result is known, and only hues where shading or glyph edges may alter it.
 * Changes made after a picture was taken need a new frame to show.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/window/FontAtlas.h"
#include "engine/window/TextLayout.h"
#include "tests/engine/window/WindowFixture.h"

namespace engine {
namespace {

using testing_support::Hue;
using testing_support::HueOf;
using testing_support::kBackground;
using testing_support::Near;

// The screen's centre, where an overlay canvas has its origin.
const Vector2 kCentre{270.0f, 480.0f};

// Builds canvases, rectangles and images for a scene and reads the pictures back in offsets from
// the screen's centre, the same units in which the images are placed.
class CanvasDrawingTest : public testing_support::WindowFixture {
 protected:
  static Canvas* MakeCanvas(int sortingOrder = 0) {
    auto* canvas = GameObject::Create<RectTransform>("Canvas")->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
  }

  // A rectangle of `size` centred `offset` from its parent's centre.
  static RectTransform* MakeRect(Transform* parent, const Vector2& offset, const Vector2& size) {
    // The unchecked cast relies on the object having been created with a RectTransform as its
    // transform.
    auto* rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Rect")->transform());
    // Parented first, since the anchored position set below is measured against the parent.
    rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
  }

  static Image* MakeImage(Transform* parent, const Vector2& offset, const Vector2& size, const Color& color) {
    auto* image = MakeRect(parent, offset, size)->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }

  // The offset's y grows upward, as in the UI. The sums are cut to whole pixels, and the offset
  // has to stay inside the picture: less than 270 across and 480 up or down.
  static Color Pixel(const Texture2D& picture, const Vector2& fromCentre) {
    return picture.GetPixel(static_cast<int>(kCentre.x + fromCentre.x), static_cast<int>(kCentre.y + fromCentre.y));
  }
};

TEST_F(CanvasDrawingTest, ACubeAndAnImageShowTheirColoursWhereTheyStand) {
  Camera* camera = MakeCamera();
  MakeCube({-2.0f, -3.0f, 0.0f}, Color::red);
  Canvas* canvas = MakeCanvas();
  MakeImage(canvas->transform(), {150.0f, 300.0f}, {100.0f, 100.0f}, Color::green);

  Texture2D picture = Frame();
  // Aims at the cube's near side, half a unit in front of its centre. Only the hue is compared, as
  // lighting can change the brightness of the red.
  EXPECT_EQ(HueOf(At(picture, camera->WorldToScreenPoint({-2.0f, -3.0f, -0.5f}))), Hue::Red);
  // The image covers 100 to 200 across and 250 to 350 up from the centre, so the probes at 105 and
  // 95 fall 5 pixels inside and outside its left edge.
  EXPECT_TRUE(Near(Pixel(picture, {150.0f, 300.0f}), Color::green)) << "the UI is drawn unlit, as coloured";
  EXPECT_TRUE(Near(Pixel(picture, {150.0f - 45.0f, 300.0f + 45.0f}), Color::green)) << "near its corner";
  EXPECT_TRUE(Near(Pixel(picture, {150.0f - 55.0f, 300.0f}), kBackground)) << "just outside it";
  EXPECT_TRUE(Near(Pixel(picture, {0.0f, 0.0f}), kBackground));
}

TEST_F(CanvasDrawingTest, AnImageShowsItsSpriteAndItsFill) {
  MakeCamera();
  Canvas* canvas = MakeCanvas();
  // Left half red, right half blue.
  auto texture = std::make_shared<Texture2D>(2, 1);
  texture->SetPixel(0, 0, Color::red);
  texture->SetPixel(1, 0, Color::blue);
  // Without blending between the two texels, each half of the image shows one pure hue.
  texture->filterMode = FilterMode::Point;
  texture->Apply();
  struct Probe {
    Vector2 fromCentre;
    // What shows there; nothing: the background.
    std::optional<Hue> hue;
  };
  struct Case {
    const char* name;
    Rect spriteRect;
    Image::FillMethod method;
    float amount;
    std::vector<Probe> probes;
  };
  // The image reaches 100 to each side and 50 up and down, so a probe at 50 or -50 across sits in
  // the middle of a half. A quarter turn clockwise from the bottom covers just the lower left
  // part: (-50, -30) shows the red half, while the points above it and to its right show the
  // background.
  const Case cases[] = {
      {"whole sprite", Rect(0, 0, 2, 1), Image::FillMethod::Horizontal, 1.0f,
       {{{-50.0f, 0.0f}, Hue::Red}, {{50.0f, 0.0f}, Hue::Blue}}},
      {"right half of the texture", Rect(1, 0, 1, 1), Image::FillMethod::Horizontal, 1.0f,
       {{{-50.0f, 0.0f}, Hue::Blue}, {{50.0f, 0.0f}, Hue::Blue}}},
      {"filled from the left by half", Rect(0, 0, 2, 1), Image::FillMethod::Horizontal, 0.5f,
       {{{-50.0f, 0.0f}, Hue::Red}, {{50.0f, 0.0f}, std::nullopt}}},
      {"radial fill by a quarter, clockwise from the bottom", Rect(0, 0, 2, 1), Image::FillMethod::Radial360, 0.25f,
       {{{-50.0f, -30.0f}, Hue::Red}, {{-50.0f, 30.0f}, std::nullopt}, {{50.0f, -30.0f}, std::nullopt}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // White leaves the sprite's own colours unchanged.
    Image* image = MakeImage(canvas->transform(), {0.0f, 0.0f}, {200.0f, 100.0f}, Color::white);
    image->SetSprite(Sprite::Create(texture, c.spriteRect, {0.5f, 0.5f}));
    // All cases use the filled type; an amount of 1 shows the whole sprite.
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(c.method);
    image->SetFillAmount(c.amount);
    Texture2D picture = Frame();
    for (const Probe& probe : c.probes) {
      Color shown = Pixel(picture, probe.fromCentre);
      if (probe.hue) {
        EXPECT_EQ(HueOf(shown), *probe.hue) << probe.fromCentre << " " << shown;
      } else {
        EXPECT_TRUE(Near(shown, kBackground)) << probe.fromCentre << " " << shown;
      }
    }
    // The cases share one place on the canvas. Stepping a frame lets the destruction finish, so
    // that an old image does not show through where the next one is only partly filled.
    Object::Destroy(image->gameObject());
    Step();
  }
}

// A 32-pixel sprite whose 8-pixel corners are green and the rest red, stretched to 400 × 200: the
// corners stay 8 pixels, where a simple image would have stretched them to 100 × 50.
TEST_F(CanvasDrawingTest, AStretchedNineSliceKeepsItsCorners) {
  MakeCamera();
  Canvas* canvas = MakeCanvas();
  auto texture = std::make_shared<Texture2D>(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // True only where an outer column meets an outer row. The edges between the corners are red,
      // so a corner that was stretched would show green beyond its 8 pixels.
      const bool corner = (x < 8 || x >= 24) && (y < 8 || y >= 24);
      texture->SetPixel(x, y, corner ? Color::green : Color::red);
    }
  }
  texture->filterMode = FilterMode::Point;
  texture->Apply();
  Image* image = MakeImage(canvas->transform(), {0.0f, 0.0f}, {400.0f, 200.0f}, Color::white);
  // The last argument is the border, 8 pixels on each side, matching the green corners.
  image->SetSprite(Sprite::Create(texture, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100.0f, {8, 8, 8, 8}));
  image->SetType(Image::Type::Sliced);

  Texture2D picture = Frame();
  struct Probe {
    Vector2 fromCentre;
    Hue hue;
  };
  // The image ends at 200 across and 100 up. (-196, -96) is 4 pixels in from both edges and so in
  // a corner, while (-188, -96) is 12 in from the left and already past it. (-150, -80) lies 50
  // and 20 in, which a simple stretch to 100 x 50 would have painted green.
  const Probe probes[] = {
      {{-196.0f, -96.0f}, Hue::Green}, {{196.0f, 96.0f}, Hue::Green},  {{-196.0f, 96.0f}, Hue::Green},
      {{196.0f, -96.0f}, Hue::Green},  {{-188.0f, -96.0f}, Hue::Red}, {{-196.0f, -88.0f}, Hue::Red},
      {{0.0f, 0.0f}, Hue::Red},        {{0.0f, -96.0f}, Hue::Red},    {{-150.0f, -80.0f}, Hue::Red},
  };
  for (const Probe& probe : probes) {
    EXPECT_EQ(HueOf(Pixel(picture, probe.fromCentre)), probe.hue) << probe.fromCentre;
  }
  EXPECT_TRUE(Near(Pixel(picture, {-205.0f, 0.0f}), kBackground)) << "just outside it";
}

// A shadow draws the image again, offset and in its colour, behind it; an outline draws it four
// times, one toward each diagonal.
TEST_F(CanvasDrawingTest, ShadowsAndOutlinesDrawCopiesBehindTheGraphic) {
  MakeCamera();
  Canvas* canvas = MakeCanvas();
  Image* shadowed = MakeImage(canvas->transform(), {-100.0f, 0.0f}, {100.0f, 100.0f}, Color::red);
  auto* shadow = shadowed->gameObject()->AddComponent<Shadow>();
  shadow->SetEffectColor(Color::blue);
  // Moves the copy 20 right and 20 down, so it covers -130 to -30 across and -70 to 30 up. The
  // probe at (-40, -60) is inside the copy but outside the image, which ends at -50 both ways.
  shadow->SetEffectDistance({20.0f, -20.0f});
  Image* outlined = MakeImage(canvas->transform(), {100.0f, 0.0f}, {100.0f, 100.0f}, Color::red);
  auto* outline = outlined->gameObject()->AddComponent<Outline>();
  outline->SetEffectColor(Color::green);
  // The four copies reach 60 from the image's centre along each diagonal and the image itself 50,
  // so probes at 55 hit the outline alone.
  outline->SetEffectDistance({10.0f, 10.0f});

  Texture2D picture = Frame();
  EXPECT_EQ(HueOf(Pixel(picture, {-100.0f, 0.0f})), Hue::Red) << "the image is drawn over its shadow";
  EXPECT_EQ(HueOf(Pixel(picture, {-100.0f + 60.0f, -60.0f})), Hue::Blue) << "below and right of it";
  EXPECT_TRUE(Near(Pixel(picture, {-100.0f - 60.0f, 60.0f}), kBackground)) << "not above and left";
  for (const Vector2 side :
       {Vector2(55.0f, 55.0f), Vector2(-55.0f, 55.0f), Vector2(55.0f, -55.0f), Vector2(-55.0f, -55.0f)}) {
    EXPECT_EQ(HueOf(Pixel(picture, Vector2(100.0f, 0.0f) + side)), Hue::Green) << side;
  }
  shadow->SetEnabled(false);
  // The earlier picture does not change, so a new frame is drawn to see the effect.
  EXPECT_TRUE(Near(Pixel(Frame(), {-100.0f + 60.0f, -60.0f}), kBackground)) << "a disabled shadow draws nothing";
}

TEST_F(CanvasDrawingTest, TextShowsItsRichTextColours) {
  MakeCamera();
  Canvas* canvas = MakeCanvas();
  auto* text = MakeRect(canvas->transform(), {0.0f, 0.0f}, {500.0f, 200.0f})->gameObject()->AddComponent<Text>();
  text->SetFontSize(80);
  // Both colours have the same letters, so centring puts the change of colour at the screen's
  // centre.
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetText("<color=#FF0000>MMM</color><color=#0000FF>MMM</color>");
  Texture2D picture = Frame();

  // Pixels of each hue across the middle of the text, left and right of the centre.
  std::map<std::pair<Hue, bool>, int> counts;
  // Samples one row of pixels, 10 above the centre, keyed by hue and by whether the pixel is left
  // of the centre. Counting makes the check independent of where exactly the strokes of the
  // letters fall.
  for (int dx = -250; dx < 250; ++dx) ++counts[{HueOf(Pixel(picture, {static_cast<float>(dx), 10.0f})), dx < 0}];
  // The extra parentheses are needed: the preprocessor would otherwise split the macro's argument
  // at the comma inside the braces.
  EXPECT_GT((counts[{Hue::Red, true}]), 20) << "red strokes on the left";
  EXPECT_GT((counts[{Hue::Blue, false}]), 20) << "blue strokes on the right";
  // Looking up a hue that never occurred creates a count of 0, so missing entries need no special
  // case.
  EXPECT_EQ((counts[{Hue::Red, false}] + counts[{Hue::Blue, true}]), 0);

  FontAtlas font;
  // Lays out the same runs with a font atlas of its own, giving a width against which the UI's
  // measurement can be checked.
  TextBlock laidOut = LayOutText(font, text->GetRuns(), {});
  EXPECT_NEAR(TextMetrics::Measure(text->GetRuns(), 0.0f, 1.0f).x, laidOut.width, 0.01f)
      << "the UI measures with the window's font";
}

TEST_F(CanvasDrawingTest, MasksClipAndGroupsFade) {
  MakeCamera();
  Canvas* canvas = MakeCanvas();
  RectTransform* viewport = MakeRect(canvas->transform(), {-100.0f, 0.0f}, {100.0f, 100.0f});
  viewport->gameObject()->AddComponent<RectMask2D>();
  // Three times the size of the mask, reaching 150 from the shared centre. The probes at 70 up and
  // 70 left therefore lie on the image but outside the mask, which ends at 50.
  MakeImage(viewport, {0.0f, 0.0f}, {300.0f, 300.0f}, Color::green);
  RectTransform* faded = MakeRect(canvas->transform(), {150.0f, 0.0f}, {100.0f, 100.0f});
  // The alpha is set on the parent alone; the image below it is opaque green and has to inherit
  // the fade.
  faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  MakeImage(faded, {0.0f, 0.0f}, {100.0f, 100.0f}, Color::green);

  Texture2D picture = Frame();
  EXPECT_TRUE(Near(Pixel(picture, {-100.0f, 0.0f}), Color::green));
  EXPECT_TRUE(Near(Pixel(picture, {-100.0f, 70.0f}), kBackground)) << "clipped above the mask";
  EXPECT_TRUE(Near(Pixel(picture, {-170.0f, 0.0f}), kBackground)) << "clipped left of the mask";
  Color half = Pixel(picture, {150.0f, 0.0f});
  // Blending over a background of 0.2 in both channels gives 0.5 * 1 + 0.5 * 0.2 = 0.6 for green
  // and 0.5 * 0 + 0.5 * 0.2 = 0.1 for red.
  EXPECT_NEAR(half.g, 0.6f, 0.02f) << "half green over the background";
  EXPECT_NEAR(half.r, 0.1f, 0.02f);
}

TEST_F(CanvasDrawingTest, ACameraCanvasFillsItsCamerasViewport) {
  MakeCamera();
  Camera* right = MakeCamera(Color::black);
  right->gameObject()->SetTag("Untagged");
  // The right half of the picture, from 270 to 540 across, which puts its middle at 405.
  right->SetRect(Rect(0.5f, 0.0f, 0.5f, 1.0f));
  // Drawn after the first camera, so that camera's background does not end up over this half.
  right->SetDepth(1.0f);
  Canvas* canvas = MakeCanvas();
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(right);
  canvas->SetPlaneDistance(5.0f);
  MakeImage(canvas->transform(), {0.0f, 0.0f}, {100.0f, 100.0f}, Color::green);

  Texture2D picture = Frame();
  // An image of 100 still covers 50 pixels to each side of the viewport's middle, whatever the
  // plane distance: 45 away is green and 60 away shows this camera's black. The point at 200
  // belongs to the other camera.
  EXPECT_TRUE(Near(picture.GetPixel(405, 480), Color::green)) << "the middle of the right half";
  EXPECT_TRUE(Near(picture.GetPixel(405 - 45, 480 + 45), Color::green));
  EXPECT_TRUE(Near(picture.GetPixel(405 - 60, 480), Color::black));
  EXPECT_TRUE(Near(picture.GetPixel(200, 480), kBackground));
}

TEST_F(CanvasDrawingTest, AHigherSortingOrderDrawsOnTop) {
  MakeCamera();
  // Created first, so only its sorting order can put it above the canvas made after it.
  Canvas* top = MakeCanvas(5);
  MakeImage(top->transform(), {0.0f, 0.0f}, {100.0f, 100.0f}, Color::blue);
  Canvas* bottom = MakeCanvas(0);
  MakeImage(bottom->transform(), {0.0f, 0.0f}, {200.0f, 200.0f}, Color::red);
  Texture2D picture = Frame();
  EXPECT_TRUE(Near(Pixel(picture, {0.0f, 0.0f}), Color::blue));
  // The red image reaches 100 from the centre and the blue one 50, so at 80 the lower canvas
  // shows.
  EXPECT_TRUE(Near(Pixel(picture, {80.0f, 0.0f}), Color::red));
}

}  // namespace
}  // namespace engine
