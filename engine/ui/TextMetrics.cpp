/*
 * Measures styled runs through one shared measurer when it is set, and otherwise through an
 * estimate that flattens the runs into glyphs and breaks them into lines.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

TextMetrics::Measurer& InstalledMeasurer() {
  // Built on first use, so a measurer can be installed even during static initialisation.
  static TextMetrics::Measurer measurer;
  return measurer;
}

struct Glyph {
  bool space;
  bool newline;
  float width;
  int size;
};

std::vector<Glyph> Glyphs(const std::vector<TextRun>& runs) {
  std::vector<Glyph> glyphs;
  for (const TextRun& run : runs) {
    float width = run.style.size * (run.style.bold ? 0.55f : 0.5f);
    for (std::size_t i = 0; i < run.text.size(); ++i) {
      unsigned char byte = static_cast<unsigned char>(run.text[i]);
      // UTF-8 continuation bytes belong to the character before.
      if ((byte & 0xC0) == 0x80) continue;
      glyphs.push_back({byte == ' ', byte == '\n', byte == '\n' ? 0.0f : width, run.style.size});
    }
  }
  return glyphs;
}

// At size 10, spacing 1 and wrap width 20, "aa bb" reaches 15 with its space; the next word would
// make 25, so the line ends. The result is 15 wide, trailing space included, and 2 * 11.5 = 23
// high.
Vector2 Estimate(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing) {
  std::vector<Glyph> glyphs = Glyphs(runs);
  if (glyphs.empty()) return Vector2::zero;
  float widest = 0.0f;
  float height = 0.0f;
  float lineWidth = 0.0f;
  int lineSize = 0;
  auto endLine = [&] {
    widest = std::max(widest, lineWidth);
    height += lineSize * 1.15f * lineSpacing;
    lineWidth = 0.0f;
    lineSize = 0;
  };
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& glyph = glyphs[i];
    if (glyph.newline) {
      // The newline's own size gives a blank line its height.
      lineSize = std::max(lineSize, glyph.size);
      endLine();
      continue;
    }
    // Checked only at the start of a word and on a line that already has width, so a word wider
    // than the wrap width gets its own line and runs over.
    if (wrapWidth > 0.0f && !glyph.space && (i == 0 || glyphs[i - 1].space) && lineWidth > 0.0f) {
      float word = 0.0f;
      for (std::size_t j = i; j < glyphs.size() && !glyphs[j].space && !glyphs[j].newline; ++j) word += glyphs[j].width;
      if (lineWidth + word > wrapWidth) endLine();
    }
    // While wrapping, spaces that open a line below the first add no width.
    if (lineWidth == 0.0f && glyph.space && wrapWidth > 0.0f && height > 0.0f) continue;
    lineWidth += glyph.width;
    lineSize = std::max(lineSize, glyph.size);
  }
  // Closes the last line; after a final newline it is empty and adds no height.
  endLine();
  return {widest, height};
}

}  // namespace

Vector2 TextMetrics::Measure(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing) {
  if (InstalledMeasurer()) return InstalledMeasurer()(runs, wrapWidth, lineSpacing);
  return Estimate(runs, wrapWidth, lineSpacing);
}

void TextMetrics::SetMeasurer(Measurer measurer) { InstalledMeasurer() = std::move(measurer); }

}  // namespace engine
