/*
 * LayOutText first has BreakLines split the runs into lines of letters, then measures the lines,
 * and last walks them from the top, turning each letter into a placed box. Widths come first
 * because alignment needs the span of the whole block. TruncateLines may afterwards cut a finished
 * block, using the line numbers and line bottoms stored in it. DecodeUtf8 supplies the code
 * points.
 */
#include "engine/window/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

// Bold is drawn twice, this far apart (in ems), and takes that much more room.
constexpr float kBoldOffset = 0.04f;
// Italics lean by this fraction of the glyph's height.
constexpr float kItalicSlant = 0.2f;

// The style points into the caller's runs, so letters must not outlive them.
struct Letter {
  char32_t codepoint;
  const TextStyle* style;
  float advance;
};

using Line = std::vector<Letter>;

float Advance(const FontAtlas::Glyph& glyph, const TextStyle& style) {
  float size = static_cast<float>(style.size);
  // Glyph measures are in ems, so size scales them: bold text of size 50 advances 2 units more per
  // letter.
  return (glyph.advance + (style.bold ? kBoldOffset : 0.0f)) * size;
}

// Spaces at the end of a line take no room.
float LineWidth(const Line& line) {
  std::size_t end = line.size();
  while (end > 0 && line[end - 1].codepoint == U' ') --end;
  float width = 0.0f;
  for (std::size_t i = 0; i < end; ++i) width += line[i].advance;
  return width;
}

// Returns at least one line, even for empty text. Characters the font lacks are dropped here,
// which the placing loop relies on.
std::vector<Line> BreakLines(const FontAtlas& font, const std::vector<TextRun>& runs, float wrapWidth) {
  std::vector<Line> lines(1);
  float x = 0.0f;
  // Where the current line may break: the index of its last space.
  std::ptrdiff_t lastSpace = -1;
  for (const TextRun& run : runs) {
    for (char32_t codepoint : DecodeUtf8(run.text)) {
      // Dropped so that "\r\n" breaks the line once.
      if (codepoint == U'\r') continue;
      if (codepoint == U'\n') {
        lines.emplace_back();
        x = 0.0f;
        lastSpace = -1;
        continue;
      }
      const FontAtlas::Glyph* glyph = font.Find(codepoint);
      if (!glyph) continue;
      float advance = Advance(*glyph, run.style);
      // A space never starts a new line; it may hang over the edge, where LineWidth ignores it at
      // the line's end. A letter wider than wrapWidth still goes on an empty line, so no empty
      // lines pile up before it.
      if (wrapWidth > 0.0f && codepoint != U' ' && x + advance > wrapWidth && !lines.back().empty()) {
        Line next;
        if (lastSpace >= 0) {
          Line& full = lines.back();
          // The unfinished word moves down and the space before it disappears. With advances of 1
          // and a width of 5, the "e" of "ab cde" does not fit: "ab" stays, "cd" moves, x becomes
          // 2 and "e" joins it. Without a space, next stays empty and the letter starts the new
          // line.
          next.assign(full.begin() + lastSpace + 1, full.end());
          full.resize(static_cast<std::size_t>(lastSpace));
        }
        x = 0.0f;
        for (const Letter& letter : next) x += letter.advance;
        lines.push_back(std::move(next));
        lastSpace = -1;
      }
      if (codepoint == U' ') lastSpace = static_cast<std::ptrdiff_t>(lines.back().size());
      lines.back().push_back({codepoint, &run.style, advance});
      x += advance;
    }
  }
  return lines;
}

}  // namespace

TextBlock LayOutText(const FontAtlas& font, const std::vector<TextRun>& runs, const TextLayoutSettings& settings) {
  TextBlock block;
  if (runs.empty() || font.isEmpty()) return block;
  std::vector<Line> lines = BreakLines(font, runs, settings.wrapWidth);

  std::vector<float> widths;
  for (const Line& line : lines) widths.push_back(LineWidth(line));
  block.width = *std::max_element(widths.begin(), widths.end());
  float span = settings.wrapWidth > 0.0f ? settings.wrapWidth : block.width;

  float top = 0.0f;
  // An empty line is as tall as the line before it (the first run's size for the first line).
  float size = static_cast<float>(runs.front().style.size);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    if (!line.empty()) {
      // The largest letter sets the height of a line of mixed sizes, so all its letters share one
      // baseline.
      size = 0.0f;
      for (const Letter& letter : line) size = std::max(size, static_cast<float>(letter.style->size));
    }
    float baseline = top - size * font.ascent();
    float pen = (span - widths[i]) * settings.alignment;
    for (const Letter& letter : line) {
      const FontAtlas::Glyph& glyph = *font.Find(letter.codepoint);
      float scale = static_cast<float>(letter.style->size);
      // Glyphs without an area, such as spaces, get no box but still move the pen.
      if (glyph.right > glyph.left && glyph.top > glyph.bottom) {
        PlacedGlyph placed;
        placed.box = Rect::MinMaxRect(pen + glyph.left * scale, baseline + glyph.bottom * scale,
                                      pen + glyph.right * scale, baseline + glyph.top * scale);
        placed.uv = Rect::MinMaxRect(glyph.u0, glyph.v0, glyph.u1, glyph.v1);
        placed.color = letter.style->color;
        placed.slant = letter.style->italic ? kItalicSlant * placed.box.height : 0.0f;
        placed.boldOffset = letter.style->bold ? kBoldOffset * scale : 0.0f;
        placed.line = static_cast<int>(i);
        block.glyphs.push_back(placed);
      }
      pen += letter.advance;
    }
    top -= size * font.lineHeight() * settings.lineSpacing;
    block.lineBottoms.push_back(top);
  }
  block.height = -top;
  return block;
}

void TruncateLines(TextBlock& block, float height) {
  // A little slack, so a box sized to its text exactly keeps its last line.
  constexpr float kSlack = 1e-3f;
  // Bottoms are negative, so they are negated to compare: bottoms of -10, -20 and -30 in a height
  // of 25 keep two lines.
  std::size_t kept = 0;
  while (kept < block.lineBottoms.size() && -block.lineBottoms[kept] <= height + kSlack) ++kept;
  if (kept == block.lineBottoms.size()) return;
  std::erase_if(block.glyphs, [kept](const PlacedGlyph& glyph) { return static_cast<std::size_t>(glyph.line) >= kept; });
  block.lineBottoms.resize(kept);
  block.height = kept == 0 ? 0.0f : -block.lineBottoms.back();
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  decoded.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    char32_t codepoint = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = (next >> 6) == 0x2;
      // Each following byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
      codepoint = (codepoint << 6) | (next & 0x3F);
    }
    if (valid) {
      decoded.push_back(codepoint);
      i += static_cast<std::size_t>(length);
    } else {
      decoded.push_back(U'\uFFFD');
      // Skips one byte only, so a good character right after a broken one is still read.
      ++i;
    }
  }
  return decoded;
}

}  // namespace engine
