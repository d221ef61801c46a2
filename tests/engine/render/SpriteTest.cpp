/*
 * Creates sprites from parts of a texture and checks the resulting pivot, bounds and border, or
 * the null result and logged error when the arguments do not fit.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "tests/engine/math/Near.h"
#include "tests/support/CapturedLogs.h"

namespace engine {
namespace {

using testing::Near;

// The pivot becomes pixels by scaling with the rectangle: 0.5 × 200 = 100 and 0.5 × 100 = 50.
// Bounds are in world units, pixels divided by the last argument: 200 / 100 = 2 wide, 100 / 100 =
// 1 high, and centred on the pivot here.
TEST(Sprite, PivotIsGivenNormalisedAndKeptInPixels) {
  auto texture = std::make_shared<Texture2D>(200, 100);
  std::shared_ptr<Sprite> sprite = Sprite::Create(texture, Rect(0, 0, 200, 100), {0.5f, 0.5f}, 100);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture(), texture);
  EXPECT_TRUE(Near(sprite->pivot(), {100, 50}));
  EXPECT_TRUE(Near(sprite->bounds().center(), Vector3::zero));
  EXPECT_TRUE(Near(sprite->bounds().size(), {2, 1, 0}));

  // The rectangle's offset in the texture does not move the bounds. With the pivot in the corner
  // they start at zero and reach 100 / 50 = 2 by 50 / 50 = 1.
  std::shared_ptr<Sprite> corner = Sprite::Create(texture, Rect(50, 0, 100, 50), {0, 0}, 50);
  ASSERT_NE(corner, nullptr);
  EXPECT_TRUE(Near(corner->bounds().min(), Vector3::zero));
  EXPECT_TRUE(Near(corner->bounds().max(), {2, 1, 0}));
}

TEST(Sprite, RectangleOutsideTheTextureOrNoTextureGivesNothing) {
  testing_support::CapturedLogs logs;
  auto texture = std::make_shared<Texture2D>(64, 64);
  // Refused in turn: a right edge at 32 + 64 = 96 in a 64 pixel texture, a width of zero, a null
  // texture, and zero pixels per unit. Each refusal logs one error, hence the count of 4.
  EXPECT_EQ(Sprite::Create(texture, Rect(32, 0, 64, 64)), nullptr);
  EXPECT_EQ(Sprite::Create(texture, Rect(0, 0, 0, 64)), nullptr);
  EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1)), nullptr);
  EXPECT_EQ(Sprite::Create(texture, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 0), nullptr);
  EXPECT_EQ(logs.Count(LogType::Error), 4);
}

TEST(Sprite, ABorderMustFitInsideTheRectangle) {
  testing_support::CapturedLogs logs;
  auto texture = std::make_shared<Texture2D>(64, 64);
  std::shared_ptr<Sprite> panel = Sprite::Create(texture, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100, {16, 8, 16, 8});
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->border(), Vector4(16, 8, 16, 8));
  // Borders that meet are allowed: the centre is then empty.
  EXPECT_NE(Sprite::Create(texture, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100, {32, 0, 32, 0}), nullptr);
  // The first and third components share an axis, so 40 + 40 = 80 exceeds 64, while 32 + 32 = 64
  // above just fits. A negative border is refused as well.
  EXPECT_EQ(Sprite::Create(texture, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100, {40, 0, 40, 0}), nullptr);
  EXPECT_EQ(Sprite::Create(texture, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100, {0, -1, 0, 0}), nullptr);
  EXPECT_EQ(logs.Count(LogType::Error), 2);
}

}  // namespace
}  // namespace engine
