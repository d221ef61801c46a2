#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageSlices.h"
#include "tests/engine/math/Near.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine {
namespace {

using testing::Near;

// The piece whose rectangle holds `point` (inside, not on an edge).
const ImageQuad* PieceAt(const std::vector<ImageQuad>& quads, const Vector2& point) {
  auto found = std::find_if(quads.begin(), quads.end(), [&](const ImageQuad& quad) {
    return point.x > quad.position.xMin() && point.x < quad.position.xMax() && point.y > quad.position.yMin() &&
           point.y < quad.position.yMax();
  });
  return found == quads.end() ? nullptr : &*found;
}

// A 100 × 100 sprite with a 20-unit border, drawn at 400 × 200 from (-200, -100).
TEST(ImageSlices, AStretchedSliceKeepsItsCornersAndStretchesTheRest) {
  const std::vector<ImageQuad> quads = SlicedQuads(Rect(-200, -100, 400, 200), {20, 20, 20, 20}, {100, 100});
  ASSERT_EQ(quads.size(), 9u);
  struct Case {
    Vector2 point;
    Rect position;
    Rect uv;
  };
  const Case cases[] = {
      {{-190, -90}, Rect(-200, -100, 20, 20), Rect(0.0f, 0.0f, 0.2f, 0.2f)},   // bottom-left corner, as drawn
      {{190, 90}, Rect(180, 80, 20, 20), Rect(0.8f, 0.8f, 0.2f, 0.2f)},        // top-right corner
      {{0, -90}, Rect(-180, -100, 360, 20), Rect(0.2f, 0.0f, 0.6f, 0.2f)},     // bottom edge, stretched along x
      {{-190, 0}, Rect(-200, -80, 20, 160), Rect(0.0f, 0.2f, 0.2f, 0.6f)},     // left edge, stretched along y
      {{0, 0}, Rect(-180, -80, 360, 160), Rect(0.2f, 0.2f, 0.6f, 0.6f)},       // centre
  };
  for (const Case& c : cases) {
    const ImageQuad* piece = PieceAt(quads, c.point);
    ASSERT_NE(piece, nullptr) << c.point;
    EXPECT_TRUE(Near(piece->position.position(), c.position.position())) << c.point;
    EXPECT_TRUE(Near(piece->position.size(), c.position.size())) << c.point;
    EXPECT_TRUE(Near(piece->uv.position(), c.uv.position())) << c.point;
    EXPECT_TRUE(Near(piece->uv.size(), c.uv.size())) << c.point;
  }
}

// Narrower than its two borders, a slice shrinks them in proportion: no piece turns inside out.
TEST(ImageSlices, BordersWiderThanTheRectangleShrinkToMeet) {
  const std::vector<ImageQuad> quads = SlicedQuads(Rect(0, 0, 20, 100), {30, 10, 10, 10}, {100, 100});
  for (const ImageQuad& quad : quads) {
    EXPECT_GT(quad.position.width, 0.0f);
    EXPECT_GT(quad.position.height, 0.0f);
  }
  const ImageQuad* left = PieceAt(quads, {1, 50});
  ASSERT_NE(left, nullptr);
  EXPECT_NEAR(left->position.width, 15.0f, 1e-4f);
  // The picture is not squeezed out of its borders: the left piece still shows the left border.
  EXPECT_NEAR(left->uv.width, 0.3f, 1e-4f);
}

// A 10 × 10 sprite without border over 25 × 10: two whole tiles and half of one.
TEST(ImageSlices, TilesRepeatAtTheSpriteSizeAndTheLastIsCutShort) {
  const std::vector<ImageQuad> quads = TiledQuads(Rect(0, 0, 25, 10), Vector4::zero, {10, 10});
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_TRUE(Near(quads[2].position.position(), {20, 0}));
  EXPECT_NEAR(quads[2].position.width, 5.0f, 1e-4f);
  EXPECT_NEAR(quads[2].uv.width, 0.5f, 1e-4f);
  EXPECT_NEAR(quads[0].uv.width, 1.0f, 1e-4f);

  // With a border, only the middle repeats; the corners stay single.
  const std::vector<ImageQuad> framed = TiledQuads(Rect(0, 0, 50, 30), {10, 10, 10, 10}, {30, 30});
  // Middle 30 × 10 in tiles of 10 × 10: 3 centre tiles, 3 + 3 along top and bottom, 1 + 1 down the sides, 4 corners.
  EXPECT_EQ(framed.size(), 15u);
}

TEST(ImageSlices, AHugeTiledAreaGrowsItsTilesInsteadOfDrawingMillions) {
  const std::vector<ImageQuad> quads = TiledQuads(Rect(0, 0, 10000, 10000), Vector4::zero, {1, 1}, 100);
  EXPECT_LE(quads.size(), 121u);
  EXPECT_GE(quads.size(), 100u);
}

class ImageQuadsTest : public testing_support::UIFixture {
 protected:
  static std::shared_ptr<Sprite> Panel(const Vector4& border) {
    return Sprite::Create(std::make_shared<Texture2D>(64, 64), Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100, border);
  }
};

TEST_F(ImageQuadsTest, OnlySlicedSpritesWithABorderAndTiledSpritesDrawAsPieces) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* image = MakeImage("Panel", canvas->transform(), {0, 0}, {400, 200});
  image->SetType(Image::Type::Sliced);
  EXPECT_TRUE(image->GetQuads().empty()) << "no sprite";
  image->SetSprite(Panel(Vector4::zero));
  EXPECT_FALSE(image->hasBorder());
  EXPECT_TRUE(image->GetQuads().empty()) << "no border: drawn as a simple image";
  image->SetType(Image::Type::Tiled);
  EXPECT_FALSE(image->GetQuads().empty());
  image->SetSprite(Panel({16, 16, 16, 16}));
  image->SetType(Image::Type::Sliced);
  EXPECT_EQ(image->GetQuads().size(), 9u);
  image->SetType(Image::Type::Simple);
  EXPECT_TRUE(image->GetQuads().empty());
}

// The border is in sprite pixels; on the canvas it scales like the sprite does.
TEST_F(ImageQuadsTest, TheBorderScalesWithTheSpritesPixelsPerUnit) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* image = MakeImage("Panel", canvas->transform(), {0, 0}, {400, 200});
  image->SetType(Image::Type::Sliced);
  image->SetSprite(
      Sprite::Create(std::make_shared<Texture2D>(64, 64), Rect(0, 0, 64, 64), {0.5f, 0.5f}, 50, {16, 16, 16, 16}));
  const std::vector<ImageQuad> quads = image->GetQuads();
  const ImageQuad* corner = PieceAt(quads, {-199, -99});
  ASSERT_NE(corner, nullptr);
  EXPECT_NEAR(corner->position.width, 16.0f * canvas->referencePixelsPerUnit() / 50.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
