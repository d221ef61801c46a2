/*
 * Rasterizes a fixed set of characters into one texture and records where each landed. The
 * constructor runs Bake once: it reads the file, packs the coverage into a byte buffer, derives
 * metrics and glyph boxes, and copies the buffer into the texture. Pixel measures are divided by
 * the bake size, so callers multiply by their own font size. After a failed bake the metrics keep
 * their defaults from the header.
 */
#include "engine/window/FontAtlas.h"

#include <stb/stb_truetype.h>

#include <array>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// Large enough to stay sharp at the sizes the UI uses; mipmaps serve the small ones.
constexpr float kBakeSize = 48.0f;
// Width and height in pixels; at one byte a pixel the coverage buffer takes 1024 x 1024 =
// 1,048,576 bytes.
constexpr int kAtlasSize = 1024;

// Covers first up to first + count - 1: {32, 95} ends at 126 and {0x2018, 15} at 0x2026, the
// ellipsis.
struct CodepointRange {
  int first;
  int count;
};
// ASCII, Latin-1 and Latin Extended-A, the typographic dashes, quotes, bullet and ellipsis, the euro.
constexpr std::array<CodepointRange, 5> kRanges{{{32, 95}, {160, 224}, {0x2013, 2}, {0x2018, 15}, {0x20AC, 1}}};

}  // namespace

FontAtlas::FontAtlas(const std::string& path) : _texture(std::make_shared<Texture2D>()) {
  _texture->name = "Font Atlas";
  if (!Bake(path)) _glyphs.clear();
}

// The pointer leads into the map, which does not change after construction, so it stays good as
// long as the atlas lives.
const FontAtlas::Glyph* FontAtlas::Find(char32_t codepoint) const {
  auto found = _glyphs.find(codepoint);
  if (found != _glyphs.end()) return &found->second;
  found = _glyphs.find(U'?');
  return found == _glyphs.end() ? nullptr : &found->second;
}

bool FontAtlas::Bake(const std::string& path) {
  std::optional<std::vector<std::uint8_t>> file = Files::ReadBytes(path);
  stbtt_fontinfo info;
  // The info keeps pointing into the file's bytes, so `file` has to stay alive until the metrics
  // below are read.
  if (!file || file->empty() || stbtt_InitFont(&info, file->data(), stbtt_GetFontOffsetForIndex(file->data(), 0)) == 0) {
    Debug::LogError("Cannot read the font " + path + ": text will not be drawn");
    return false;
  }

  std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
  std::vector<std::vector<stbtt_packedchar>> packed(kRanges.size());
  std::vector<stbtt_pack_range> ranges(kRanges.size());
  for (std::size_t i = 0; i < kRanges.size(); ++i) {
    // Sized before its data() goes into the range: stb writes the results through that pointer,
    // and a later resize could leave it dangling.
    packed[i].resize(static_cast<std::size_t>(kRanges[i].count));
    ranges[i] = stbtt_pack_range{STBTT_POINT_SIZE(kBakeSize), kRanges[i].first, nullptr, kRanges[i].count,
                                 packed[i].data(), 0, 0};
  }
  stbtt_pack_context context;
  // The 2 is the padding in pixels between glyphs, which keeps full-size filtering from picking up
  // a neighbour's edge.
  if (stbtt_PackBegin(&context, coverage.data(), kAtlasSize, kAtlasSize, 0, 2, nullptr) == 0) {
    Debug::LogError("Cannot bake the font " + path + ": text will not be drawn");
    return false;
  }
  int complete = stbtt_PackFontRanges(&context, file->data(), 0, ranges.data(), static_cast<int>(ranges.size()));
  stbtt_PackEnd(&context);
  if (complete == 0) Debug::LogWarning("Some characters of the font " + path + " did not fit its atlas");

  // STBTT_POINT_SIZE above asks for sizes by em, so the metrics need the em scale too; scaling by
  // pixel height would not match the glyphs.
  float scale = stbtt_ScaleForMappingEmToPixels(&info, kBakeSize);
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  // The bake size cancels out: with 2048 units per em, an ascent of 1536 gives 1536 * (48 / 2048)
  // / 48 = 0.75.
  _ascent = static_cast<float>(ascent) * scale / kBakeSize;
  _descent = static_cast<float>(descent) * scale / kBakeSize;
  _lineHeight = static_cast<float>(ascent - descent + lineGap) * scale / kBakeSize;

  for (std::size_t i = 0; i < kRanges.size(); ++i) {
    for (int k = 0; k < kRanges[i].count; ++k) {
      float x = 0.0f;
      float y = 0.0f;
      stbtt_aligned_quad quad;
      // x and y start at zero for each glyph, so the quad is relative to the pen and x comes back
      // as the advance. A quad with y0 = -36 and y1 = 12 becomes top 0.75 and bottom -0.25.
      stbtt_GetPackedQuad(packed[i].data(), kAtlasSize, kAtlasSize, k, &x, &y, &quad, 0);
      // stb counts y and t down from the top; the engine counts up from the bottom.
      _glyphs[static_cast<char32_t>(kRanges[i].first + k)] =
          Glyph{quad.x0 / kBakeSize, -quad.y1 / kBakeSize, quad.x1 / kBakeSize, -quad.y0 / kBakeSize,
                quad.s0,             1.0f - quad.t1,       quad.s1,             1.0f - quad.t0,
                x / kBakeSize};
    }
  }

  _texture->Reinitialize(kAtlasSize, kAtlasSize);
  std::vector<Color32> pixels(coverage.size());
  for (int row = 0; row < kAtlasSize; ++row) {
    // Row 0 of the texture is its bottom, so it takes stb's last row, 1023; this matches the 1 - t
    // of the glyphs.
    const unsigned char* source = &coverage[static_cast<std::size_t>(kAtlasSize - 1 - row) * kAtlasSize];
    Color32* target = &pixels[static_cast<std::size_t>(row) * kAtlasSize];
    for (int column = 0; column < kAtlasSize; ++column) target[column] = Color32(255, 255, 255, source[column]);
  }
  _texture->SetPixels(std::vector<Color>(pixels.begin(), pixels.end()));
  _texture->filterMode = FilterMode::Trilinear;
  _texture->wrapMode = TextureWrapMode::Clamp;
  _texture->Apply();
  return true;
}

}  // namespace engine
