/*
 * Checks how markup is split into runs that each carry one style, starting from the white, size
 * 20, non-bold style in kBase. The tests cover tags that work, tags that must stay visible as
 * text, and escaped text that must survive any markup around it. All of them go through
 * ExpectRuns, which compares the runs in order.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

struct ExpectedRun {
  std::string text;
  Color color;
  int size;
  bool bold;
};

const TextStyle kBase{Color::white, 20, false, false};

void ExpectRuns(const std::string& text, const std::vector<ExpectedRun>& expected) {
  std::vector<TextRun> runs = ParseRichText(text, kBase);
  // Stops this helper before a differing count could index past the end of either list; the
  // calling test still goes on to its next text.
  ASSERT_EQ(runs.size(), expected.size()) << text;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].text, expected[i].text) << text << ", run " << i;
    EXPECT_EQ(runs[i].style.color, expected[i].color) << text << ", run " << i;
    EXPECT_EQ(runs[i].style.size, expected[i].size) << text << ", run " << i;
    EXPECT_EQ(runs[i].style.bold, expected[i].bold) << text << ", run " << i;
  }
}

TEST(RichText, TagsBecomeRunsOfOneStyle) {
  const Color gold{254 / 255.0f, 208 / 255.0f, 0.0f, 1.0f};
  const Color rose{230 / 255.0f, 142 / 255.0f, 143 / 255.0f, 1.0f};
  ExpectRuns("plain", {{"plain", Color::white, 20, false}});
  ExpectRuns("Deals <color=#FED000>12</color> damage",
             {{"Deals ", Color::white, 20, false}, {"12", gold, 20, false}, {" damage", Color::white, 20, false}});
  ExpectRuns("<color=\"#E68E8F\">3</color>/5", {{"3", rose, 20, false}, {"/5", Color::white, 20, false}});
  // Eight digits carry alpha last: hex 80 is 128, so the alpha is 128 / 255.
  ExpectRuns("<color=#FF000080>half</color>", {{"half", Color(1, 0, 0, 128 / 255.0f), 20, false}});
  ExpectRuns("<COLOR=Red>x</COLOR>", {{"x", Color::red, 20, false}});
  // An inner tag changes only its own property, so the larger text stays bold, and closing both
  // returns to the base style.
  ExpectRuns(
      "<b>big <size=40>and bigger</size></b>!",
      {{"big ", Color::white, 20, true}, {"and bigger", Color::white, 40, true}, {"!", Color::white, 20, false}});
  // A pair with nothing inside yields no run at all, not an empty one.
  ExpectRuns("<b></b>", {});
}

TEST(RichText, TagsItCannotPairOrReadStayAsText) {
  struct Case {
    const char* text;
    std::vector<ExpectedRun> runs;
  };
  // Rejected tags also don't split the text: each of these but the crossed one comes back as a
  // single run in the base style.
  const std::vector<Case> cases = {
      {"a < b > c", {{"a < b > c", Color::white, 20, false}}},
      {"<b>never closed", {{"<b>never closed", Color::white, 20, false}}},
      {"closed</color> without opening", {{"closed</color> without opening", Color::white, 20, false}}},
      {"<color=nocolour>x</color>", {{"<color=nocolour>x</color>", Color::white, 20, false}}},
      {"<size=0>x</size>", {{"<size=0>x</size>", Color::white, 20, false}}},
      {"<size=12px>x</size>", {{"<size=12px>x</size>", Color::white, 20, false}}},
      {"<u>x</u>", {{"<u>x</u>", Color::white, 20, false}}},
      // Crossed tags: the inner pair holds, the outer opening is text.
      {"<b><size=30>x</b></size>", {{"<b>", Color::white, 20, false}, {"x</b>", Color::white, 30, false}}},
  };
  for (const Case& c : cases) ExpectRuns(c.text, c.runs);
}

TEST(RichText, EscapedTextShowsAsTypedWhateverSurroundsIt) {
  const Color gold{254 / 255.0f, 208 / 255.0f, 0.0f, 1.0f};
  // The samples try to break out of the escape, among them by closing noparse themselves. Each
  // must come back whole, as one run in the surrounding gold, and the real closing tag after it
  // must still work.
  for (const std::string typed : {"<color=red>Bob</color>", "</color><size=90>x", "a</noparse><b>b</b>", "<NOPARSE>"}) {
    ExpectRuns("<color=#FED000>" + EscapeRichText(typed) + "</color> wins", {{typed, gold, 20, false}, {" wins", Color::white, 20, false}});
  }
  // An unclosed noparse is plain text and doesn't switch off the tags after it.
  ExpectRuns("<noparse><b>x</b>", {{"<noparse>", Color::white, 20, false}, {"x", Color::white, 20, true}});
}

}  // namespace
}  // namespace engine
