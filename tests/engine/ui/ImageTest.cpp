#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageFill.h"
#include "tests/engine/math/Near.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine {
namespace {

using testing::Near;

float Area(const std::vector<FillTriangle>& triangles) {
  float area = 0.0f;
  for (const FillTriangle& t : triangles) {
    area += std::fabs((t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.b.y - t.a.y) * (t.c.x - t.a.x)) * 0.5f;
  }
  return area;
}

TEST(ImageFill, EachMethodShowsThePartItsOriginAndAmountSay) {
  struct Case {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    bool clockwise;
    float area;
    std::vector<Vector2> inside;
    std::vector<Vector2> outside;
  };
  const std::vector<Case> cases = {
      {"horizontal from the left", FillMethod::Horizontal, 0, 0.3f, true, 0.3f, {{0.1f, 0.5f}}, {{0.4f, 0.5f}}},
      {"horizontal from the right", FillMethod::Horizontal, 1, 0.3f, true, 0.3f, {{0.9f, 0.9f}}, {{0.6f, 0.5f}}},
      {"vertical from the bottom", FillMethod::Vertical, 0, 0.75f, true, 0.75f, {{0.5f, 0.7f}}, {{0.5f, 0.8f}}},
      {"vertical from the top", FillMethod::Vertical, 1, 0.25f, true, 0.25f, {{0.2f, 0.8f}}, {{0.2f, 0.7f}}},
      {"radial 360 from the top, a quarter clockwise",
       FillMethod::Radial360,
       2,
       0.25f,
       true,
       0.25f,
       {{0.75f, 0.75f}, {0.6f, 0.9f}},
       {{0.25f, 0.75f}, {0.75f, 0.25f}}},
      {"radial 360 from the top, a quarter counter-clockwise",
       FillMethod::Radial360,
       2,
       0.25f,
       false,
       0.25f,
       {{0.25f, 0.75f}},
       {{0.75f, 0.75f}}},
      {"radial 360 from the bottom, three quarters clockwise",
       FillMethod::Radial360,
       0,
       0.75f,
       true,
       0.75f,
       {{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}},
       {{0.75f, 0.25f}}},
      // An eighth of the turn from the top reaches the top-right corner: a triangle of an eighth.
      {"radial 360, an eighth", FillMethod::Radial360, 2, 0.125f, true, 0.125f, {{0.6f, 0.9f}}, {{0.9f, 0.6f}}},
      {"radial 180 from the bottom, half clockwise",
       FillMethod::Radial180,
       0,
       0.5f,
       true,
       0.5f,
       {{0.25f, 0.5f}},
       {{0.75f, 0.5f}}},
      {"radial 90 from the bottom-left, half clockwise",
       FillMethod::Radial90,
       0,
       0.5f,
       true,
       0.5f,
       {{0.2f, 0.8f}},
       {{0.8f, 0.2f}}},
      {"radial 90 from the bottom-left, half counter-clockwise",
       FillMethod::Radial90,
       0,
       0.5f,
       false,
       0.5f,
       {{0.8f, 0.2f}},
       {{0.2f, 0.8f}}},
      {"full", FillMethod::Radial360, 1, 1.0f, true, 1.0f, {{0.01f, 0.01f}, {0.99f, 0.5f}}, {}},
      {"empty", FillMethod::Radial360, 1, 0.0f, true, 0.0f, {}, {{0.5f, 0.5f}, {0.9f, 0.9f}}},
      {"amount above 1 counts as 1", FillMethod::Horizontal, 0, 3.0f, true, 1.0f, {{0.99f, 0.5f}}, {}},
  };
  for (const Case& c : cases) {
    std::vector<FillTriangle> triangles = FillTriangles(c.method, c.origin, c.amount, c.clockwise);
    EXPECT_NEAR(Area(triangles), c.area, 1e-4f) << c.name;
    for (const Vector2& point : c.inside) EXPECT_TRUE(FillContains(triangles, point)) << c.name << " " << point;
    for (const Vector2& point : c.outside) EXPECT_FALSE(FillContains(triangles, point)) << c.name << " " << point;
  }
}

class ImageTest : public testing_support::UIFixture {};

TEST_F(ImageTest, FilledImagesAndPreservedAspect) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* image = MakeImage("Gauge", canvas->transform(), {0, 0}, {200, 100});
  image->SetFillAmount(0.4f);
  // Not Filled: the whole rectangle whatever the amount.
  EXPECT_NEAR(Area(image->GetFillTriangles()), 1.0f, 1e-5f);
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillOrigin(static_cast<int>(Image::OriginHorizontal::Right));
  EXPECT_NEAR(Area(image->GetFillTriangles()), 0.4f, 1e-5f);
  EXPECT_TRUE(FillContains(image->GetFillTriangles(), {0.9f, 0.5f}));
  image->SetFillAmount(-1.0f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);

  auto texture = std::make_shared<Texture2D>(64, 32);
  image->SetSprite(Sprite::Create(texture, {0, 0, 64, 32}));
  image->SetType(Image::Type::Simple);
  image->SetPreserveAspect(true);
  image->rectTransform()->SetSizeDelta({100, 100});
  // A 2:1 sprite in a square: full width, half height, centred by the pivot.
  Rect drawn = image->GetDrawingRect();
  EXPECT_TRUE(Near(drawn.position(), {-50, -25}));
  EXPECT_TRUE(Near(drawn.size(), {100, 50}));
  image->rectTransform()->SetPivot({0, 0});
  EXPECT_TRUE(Near(image->GetDrawingRect().position(), {0, 0}));

  image->SetNativeSize();
  EXPECT_TRUE(Near(image->rectTransform()->rect().size(), {64, 32}));
}

}  // namespace
}  // namespace engine
