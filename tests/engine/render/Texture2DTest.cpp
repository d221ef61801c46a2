/*
 * Checks that a texture stores its pixels as bytes with row 0 at the bottom, and that it converts
 * correctly to and from PNG, whose first row is the top one. The stb functions write and decode
 * PNG data independently of the texture class, so a row flip missing on both loading and saving
 * cannot cancel itself out. Other tests cover rounding, wrap modes, block access and copying.
 * Refused calls must leave the picture and its update count as they were and log an error.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/io/Files.h"
#include "engine/render/Texture2D.h"
#include "tests/support/CapturedLogs.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
// An alpha of 0.5 has no exact byte: it is stored as 128 and reads back as 128 / 255. Comparisons
// with this colour therefore go through Color32 instead of Color equality.
const Color kGreen{0, 1, 0, 0.5f};

// Callback for stb's PNG writer. The context is the vector passed to stbi_write_png_to_func, and
// the bytes are appended because the writer may deliver its output in several pieces.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

// A 2 × 3 picture as a PNG file stores it, top row first: red on top, blue at the bottom, one
// green pixel at the bottom-right.
std::vector<std::uint8_t> TopDownPng() {
  const std::uint8_t pixels[] = {
      255, 0, 0,   255, 255, 0,   0, 255,  // top
      0,   0, 0,   0,   0,   0,   0, 0,    // middle
      0,   0, 255, 255, 0,   255, 0, 128,  // bottom
  };
  std::vector<std::uint8_t> png;
  // The arguments after the vector are width 2, height 3, 4 channels and a row stride of 2 × 4 = 8
  // bytes. EXPECT is used because ASSERT returns without a value, which does not compile in a
  // function that returns one.
  EXPECT_TRUE(stbi_write_png_to_func(AppendBytes, &png, 2, 3, 4, pixels, 8));
  return png;
}

TEST(Texture2D, LoadedPictureCountsRowsFromTheBottom) {
  Texture2D texture;
  ASSERT_TRUE(texture.LoadImage(TopDownPng()));
  ASSERT_EQ(texture.width(), 2);
  ASSERT_EQ(texture.height(), 3);
  EXPECT_EQ(texture.GetPixel(0, 0), kBlue);
  EXPECT_EQ(texture.GetPixel(1, 0), Color(0, 1, 0, 128 / 255.0f));
  EXPECT_EQ(texture.GetPixel(0, 2), kRed);
  // The flat list runs row by row from the bottom, index = y × width + x. Index 5 is thus 2 × 2 +
  // 1, the pixel at (1, 2) in the top row.
  const std::vector<Color> pixels = texture.GetPixels();
  ASSERT_EQ(pixels.size(), 6u);
  EXPECT_EQ(pixels[0], kBlue);
  EXPECT_EQ(pixels[5], kRed);
}

TEST(Texture2D, EncodedPngHasTheTopRowFirst) {
  Texture2D texture(2, 3);
  texture.SetPixel(0, 0, kBlue);
  texture.SetPixel(1, 2, kRed);
  const std::vector<std::uint8_t> png = texture.EncodeToPNG();

  int width = 0;
  int height = 0;
  int channels = 0;
  // The last argument asks for 4 channels whatever the file holds, which makes the offsets below
  // fixed: a row takes 8 bytes, so the last of three rows starts at byte 16. The buffer belongs to
  // the caller until stbi_image_free.
  stbi_uc* decoded = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 4);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 3);
  // Top-right pixel is the first row's second pixel; bottom-left starts the last row.
  EXPECT_EQ(std::vector<int>(decoded + 4, decoded + 8), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(std::vector<int>(decoded + 16, decoded + 20), (std::vector<int>{0, 0, 255, 255}));
  stbi_image_free(decoded);
}

TEST(Texture2D, FileRoundTripKeepsEveryPixel) {
  testing_support::TempDir dir;
  Texture2D texture(3, 2);
  texture.SetPixels({kRed, kBlue, kGreen, Color::white, Color::clear, Color(0.2f, 0.4f, 0.6f, 0.8f)});
  const std::string path = Files::Join(dir.Str(), "picture.png");
  ASSERT_TRUE(Files::WriteBytes(path, texture.EncodeToPNG()));

  std::shared_ptr<Texture2D> loaded = Texture2D::LoadFromFile(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->width(), 3);
  EXPECT_EQ(loaded->height(), 2);
  const std::vector<Color> expected = texture.GetPixels();
  const std::vector<Color> actual = loaded->GetPixels();
  // Fatal on purpose: the loop indexes both vectors by the expected size.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Color32(actual[i]), Color32(expected[i])) << i;
}

// Values are clamped to 0..1, scaled by 255 and rounded: 0.5 gives 127.5 and so 128, 1.5 gives
// 255, -0.25 gives 0, and 0.1 gives 25.5 and so 26.
TEST(Texture2D, StoresBytesSoColoursComeBackQuantisedAndClamped) {
  Texture2D texture(1, 1);
  texture.SetPixel(0, 0, Color(0.5f, 1.5f, -0.25f, 0.1f));
  EXPECT_EQ(Color32(texture.GetPixel(0, 0)), Color32(128, 255, 0, 26));
  EXPECT_NEAR(texture.GetPixel(0, 0).r, 128 / 255.0f, 1e-6f);
}

TEST(Texture2D, CoordinatesOutsideThePictureFollowTheWrapMode) {
  struct Case {
    TextureWrapMode mode;
    int x;
    int expectedX;
  };
  // On four columns, Repeat takes the remainder, so -1 is column 3. Mirror runs 0 1 2 3 3 2 1 0
  // and starts over, so 4 is 3 and 9 is 1. MirrorOnce reflects about zero, so -2 is 1, and then
  // clamps, so 7 is 3.
  const Case cases[] = {
      {TextureWrapMode::Repeat, 4, 0}, {TextureWrapMode::Repeat, -1, 3},     {TextureWrapMode::Clamp, 9, 3},
      {TextureWrapMode::Clamp, -5, 0}, {TextureWrapMode::Mirror, 4, 3},      {TextureWrapMode::Mirror, -1, 0},
      {TextureWrapMode::Mirror, 9, 1}, {TextureWrapMode::MirrorOnce, -2, 1}, {TextureWrapMode::MirrorOnce, 7, 3},
  };
  for (const Case& c : cases) {
    Texture2D texture(4, 1);
    // Each column stores its own index as the red byte, so the red value read back names the
    // column that was sampled.
    for (int x = 0; x < 4; ++x) texture.SetPixel(x, 0, Color(x / 255.0f, 0, 0, 1));
    texture.wrapMode = c.mode;
    EXPECT_EQ(Color32(texture.GetPixel(c.x, 0)).r, c.expectedX) << static_cast<int>(c.mode) << " x=" << c.x;
  }
}

TEST(Texture2D, BlocksReadAndWriteRowsFromTheBottom) {
  Texture2D texture(3, 3);
  // Arguments are x, y, width, height. The colours fill the lower row first: red (1, 1), blue (2,
  // 1), green (1, 2), white (2, 2). Pixels outside the block stay clear, as in a new texture.
  texture.SetPixels(1, 1, 2, 2, {kRed, kBlue, kGreen, Color::white});
  EXPECT_EQ(texture.GetPixel(1, 1), kRed);
  EXPECT_EQ(texture.GetPixel(2, 1), kBlue);
  EXPECT_EQ(Color32(texture.GetPixel(1, 2)), Color32(kGreen));
  EXPECT_EQ(texture.GetPixel(0, 0), Color::clear);
  const std::vector<Color> block = texture.GetPixels(2, 1, 1, 2);
  ASSERT_EQ(block.size(), 2u);
  EXPECT_EQ(block[0], kBlue);
  EXPECT_EQ(block[1], Color::white);
}

TEST(Texture2D, WrongSizesAndBadPicturesAreRefusedWithAnError) {
  testing_support::CapturedLogs logs;
  Texture2D texture(2, 2);
  texture.SetPixel(0, 0, kRed);
  // Taken after the valid SetPixel, so the later comparison shows that the refused calls did not
  // count as updates.
  const unsigned updates = texture.updateCount();

  // Four refusals, one error each: one colour for four pixels, a block reaching 1 + 2 = 3 in a
  // picture of size 2, a read with the same overrun, and bytes that are no picture.
  texture.SetPixels({kBlue});
  texture.SetPixels(1, 1, 2, 2, {kBlue, kBlue, kBlue, kBlue});
  EXPECT_TRUE(texture.GetPixels(1, 0, 2, 1).empty());
  const std::uint8_t garbage[] = {1, 2, 3, 4, 5};
  EXPECT_FALSE(texture.LoadImage(garbage));

  EXPECT_EQ(texture.width(), 2);
  EXPECT_EQ(texture.GetPixel(0, 0), kRed);
  EXPECT_EQ(texture.GetPixel(1, 1), Color::clear);
  EXPECT_EQ(texture.updateCount(), updates);
  EXPECT_EQ(logs.Count(LogType::Error), 4);
  EXPECT_TRUE(logs.ContainsError("Texture2D.LoadImage: cannot decode the picture"));
}

TEST(Texture2D, MissingFileGivesNothingWithAnError) {
  testing_support::CapturedLogs logs;
  testing_support::TempDir dir;
  EXPECT_EQ(Texture2D::LoadFromFile(Files::Join(dir.Str(), "none.png")), nullptr);
  EXPECT_TRUE(logs.ContainsError("none.png"));
}

TEST(Texture2D, CopiesAreIndependentPicturesWithTheirOwnIdentity) {
  Texture2D original(1, 1);
  original.SetPixel(0, 0, kRed);
  Texture2D copy(original);
  copy.SetPixel(0, 0, kBlue);
  EXPECT_EQ(original.GetPixel(0, 0), kRed);
  EXPECT_NE(copy.GetInstanceID(), original.GetInstanceID());
  // A texture without pixels encodes to an empty byte list instead of a PNG without content.
  EXPECT_TRUE(Texture2D().EncodeToPNG().empty());
}

}  // namespace
}  // namespace engine
