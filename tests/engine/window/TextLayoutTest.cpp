/*
 * Text goes through ParseRichText and LayOutText with the default font, and the tests check the
 * glyph boxes that come out. Expected sizes are measured with the same font instead of being
 * written down, so they do not depend on its exact widths. In a block, y is 0 at the top and
 * negative below, and spaces and newlines produce no glyphs, which matters for each glyph index
 * used here.
 */
#include <gtest/gtest.h>

#include "engine/window/FontAtlas.h"
#include "engine/window/TextLayout.h"
#include "tests/support/CapturedLogs.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  // The font is loaded once, on first use, and shared by the tests, which only read it.
  static const FontAtlas& Font() {
    static const FontAtlas font;
    return font;
  }

  // A wrap width of 0 means no wrapping, and an alignment of 0 means left, 0.5 centred and 1
  // right.
  static TextBlock LayOut(const std::string& text, float wrapWidth = 0.0f, float alignment = 0.0f) {
    TextStyle style;
    style.size = 10;
    return LayOutText(Font(), ParseRichText(text, style), {wrapWidth, alignment, 1.0f});
  }

  static float Width(const std::string& text) { return LayOut(text).width; }
};

TEST_F(TextLayoutTest, TheFontHasItsLatinCharactersAndShowsOthersAsAQuestionMark) {
  ASSERT_FALSE(Font().isEmpty());
  for (char32_t codepoint : {U'A', U'z', U'é', U'€', U'…'}) {
    const FontAtlas::Glyph* glyph = Font().Find(codepoint);
    ASSERT_NE(glyph, nullptr);
    // Find hands back the question mark's own glyph for characters it lacks, so a different
    // pointer proves that the character is really in the font.
    EXPECT_NE(glyph, Font().Find(U'?')) << static_cast<int>(codepoint);
    EXPECT_GT(glyph->advance, 0.0f);
  }
  EXPECT_EQ(Font().Find(U'中'), Font().Find(U'?'));
  EXPECT_GT(Font().ascent(), 0.0f);
  EXPECT_LT(Font().descent(), 0.0f);
  EXPECT_EQ(Font().texture()->filterMode, FilterMode::Trilinear);
}

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndWrapAtTheirLastSpace) {
  // The font's line height is for size 1, so it is multiplied by the text size of 10.
  float line = Font().lineHeight() * 10.0f;
  struct Case {
    std::string text;
    float wrapWidth;
    int lines;
    // The first glyph of the last line, and where it starts.
    std::size_t lastLineFirstGlyph;
  };
  float full = Width("aaa bbb");
  // The last number counts glyphs without spaces: in "aaa bbb" the second line starts at glyph 3.
  // "a bbbbbbbb" gives the lines a, bbbb and bbbb, so its last line starts at 1 + 4 = 5. One unit
  // more or less than the full width decides whether the text wraps.
  const Case cases[] = {
      {"aaa bbb", 0.0f, 1, 0},
      {"aaa\nbbb", 0.0f, 2, 3},
      {"aaa bbb", full - 1.0f, 2, 3},
      {"aaa bbb", full + 1.0f, 1, 0},
      {"aaa bbb ccc", Width("aaa bbb") + 1.0f, 2, 6},
      // A word longer than the width breaks where it reaches it.
      {"a bbbbbbbb", Width("bbbb"), 3, 5},
      {"\n\nx", 0.0f, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " in " + std::to_string(c.wrapWidth));
    TextBlock block = LayOut(c.text, c.wrapWidth);
    EXPECT_NEAR(block.height, line * static_cast<float>(c.lines), 1e-3f);
    ASSERT_LT(c.lastLineFirstGlyph, block.glyphs.size());
    const Rect& box = block.glyphs[c.lastLineFirstGlyph].box;
    // The small allowance is for the gap a glyph may have on its left side.
    EXPECT_LT(box.xMin(), 1.5f) << "a new line starts at the left";
    // Line n lies between -(n - 1) and -n line heights, so the last of two lines has its box below
    // -1 and above -2.
    EXPECT_LT(box.yMin(), -line * static_cast<float>(c.lines - 1)) << "on the last line";
    EXPECT_GT(box.yMax(), -line * static_cast<float>(c.lines));
  }
}

TEST_F(TextLayoutTest, AlignmentPlacesEachLineInTheBlock) {
  float wide = Width("abc def");
  float narrow = Width("abc");
  for (float alignment : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(alignment);
    TextBlock block = LayOut("abc def\nabc", 0.0f, alignment);
    EXPECT_NEAR(block.width, wide, 1e-3f);
    // The long line has six glyphs, so index 6 is the first of the short line. Both lines start
    // with the same letter, whose side gap cancels out in the difference.
    const Rect& firstOfShortLine = block.glyphs[6].box;
    const Rect& firstOfLongLine = block.glyphs[0].box;
    EXPECT_NEAR(firstOfShortLine.xMin() - firstOfLongLine.xMin(), (wide - narrow) * alignment, 1e-3f);
  }
  TextBlock wrapped = LayOut("abc", 100.0f, 1.0f);
  EXPECT_NEAR(wrapped.width, narrow, 1e-3f) << "the text's own width";
  // The line is placed against the wrap width of 100, although the block reports only the narrower
  // width of its text.
  EXPECT_NEAR(wrapped.glyphs.back().box.xMax(), 100.0f, 1.5f) << "right-aligned to the wrap width";
}

TEST_F(TextLayoutTest, TruncationKeepsTheLinesThatFitWhole) {
  float line = Font().lineHeight() * 10.0f;
  struct Case {
    float height;
    std::size_t glyphs;
  };
  // There is one glyph on each line, so the glyph count is also the number of lines kept: 2.5 line
  // heights keep two, exactly one keeps one, and 0.9 keeps none and leaves a height of 0.
  for (const Case& c : {Case{line * 3.0f, 3}, Case{line * 2.5f, 2}, Case{line, 1}, Case{line * 0.9f, 0}}) {
    SCOPED_TRACE(c.height / line);
    TextBlock block = LayOut("a\nb\nc");
    TruncateLines(block, c.height);
    EXPECT_EQ(block.glyphs.size(), c.glyphs);
    EXPECT_NEAR(block.height, line * static_cast<float>(c.glyphs), 1e-3f);
  }
}

TEST_F(TextLayoutTest, RichTextGivesEachGlyphItsRunsColourSizeAndStyle) {
  TextBlock block = LayOut("<color=#FF0000>R</color><size=20>B</size><i>i</i><b>b</b>");
  ASSERT_EQ(block.glyphs.size(), 4u);
  EXPECT_EQ(block.glyphs[0].color, Color::red);
  EXPECT_EQ(block.glyphs[1].color, Color::white);
  // The run at size 20 is twice the base size of 10; the tolerance covers the differing shapes of
  // the two capitals.
  EXPECT_NEAR(block.glyphs[1].box.height, block.glyphs[0].box.height * 2.0f, 1.0f);
  EXPECT_NEAR(block.height, Font().lineHeight() * 20.0f, 1e-3f) << "the tallest run sets the line height";
  EXPECT_GT(block.glyphs[2].slant, 0.0f);
  // Slant and bold offset are separate, so the italic glyph must have no bold offset and the bold
  // one no slant.
  EXPECT_EQ(block.glyphs[2].boldOffset, 0.0f);
  EXPECT_GT(block.glyphs[3].boldOffset, 0.0f);
  EXPECT_EQ(block.glyphs[3].slant, 0.0f);
}

TEST_F(TextLayoutTest, Utf8DecodesToCodePointsAndMarksBrokenBytes) {
  // For example, C3 A9 carries the bits of 3 and 0x29, and 3 * 64 + 0x29 = 0xE9, which is é.
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"), std::u32string(U"aé€"));
  EXPECT_EQ(DecodeUtf8("\xF0\x9F\x99\x82"), std::u32string(U"\U0001F642"));
  EXPECT_EQ(DecodeUtf8("\xC3"), std::u32string(U"\uFFFD"));
  // Each byte of the broken sequence gives its own replacement mark, and the x after it survives.
  // As x is no hex digit, it also ends the escape in the literal.
  EXPECT_EQ(DecodeUtf8("\xE2\x82x"), std::u32string(U"\uFFFD\uFFFDx"));
}

TEST_F(TextLayoutTest, AMissingFontLogsAnErrorAndDrawsNoText) {
  // The capture has to be in place before the font is made, because the error is logged during
  // construction.
  testing_support::CapturedLogs logs;
  FontAtlas missing("/nonexistent/font.ttf");
  EXPECT_TRUE(missing.isEmpty());
  // With no glyphs at all there is no question mark to fall back on, so Find returns null and
  // layout has to cope with that.
  EXPECT_EQ(missing.Find(U'A'), nullptr);
  EXPECT_TRUE(logs.ContainsError("Cannot read the font /nonexistent/font.ttf"));
  TextStyle style;
  EXPECT_TRUE(LayOutText(missing, ParseRichText("text", style), {}).glyphs.empty());
}

}  // namespace
}  // namespace engine
