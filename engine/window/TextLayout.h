#pragma once

// Lines of styled text laid out in glyph boxes, for every text the window draws (UI texts, text
// meshes, the overlays). Units are the caller's: a run's style.size is its font size in them.
// Lines run down from y = 0, the top of the first line, so the boxes have y ≤ 0; x runs right
// from the block's left edge.

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/window/FontAtlas.h"

namespace engine {

struct TextLayoutSettings {
  // Lines longer than this break at their last space (a word longer than the whole width breaks
  // where it reaches it); 0 or less: lines break at '\n' only.
  float wrapWidth = 0.0f;
  // Where each line sits across the block: 0 left, 0.5 centred, 1 right. Lines are placed across
  // wrapWidth when wrapping, else across the longest line.
  float alignment = 0.0f;
  // A multiple of the font's line height.
  float lineSpacing = 1.0f;
};

struct PlacedGlyph {
  Rect box;
  // The glyph's part of the font texture, v up.
  Rect uv;
  Color color;
  // How far right the top edge leans against the bottom one (italics).
  float slant = 0.0f;
  // Bold glyphs are drawn twice, this far apart along x.
  float boldOffset = 0.0f;
  // Its line, counting from 0 at the top.
  int line = 0;
};

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  // The block's size: its widest line and the sum of its line heights.
  float width = 0.0f;
  float height = 0.0f;
  // Where each line ends below the top (negative), line by line.
  std::vector<float> lineBottoms;
};

TextBlock LayOutText(const FontAtlas& font, const std::vector<TextRun>& runs, const TextLayoutSettings& settings);

// Keeps the lines that fit whole in `height` (none when even the first does not) and shrinks the
// block to them.
void TruncateLines(TextBlock& block, float height);

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
