/*
 * Colours are checked through their conversions: to and from hue, saturation and value, to and
 * from bytes, and to and from HTML text. Float channels may lie outside 0 to 1, and the
 * conversions to bytes and hex clamp them. Parsing reports success by its return value and fills
 * an output argument.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "engine/math/ColorUtility.h"

namespace engine {
namespace {

TEST(Color, HsvRoundTripsAndKnownHues) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // Hue is a fraction of a full turn. For (0.2, 0.4, 0.1) the largest channel is green and the
  // spread is 0.3, so saturation is 0.3 / 0.4 = 0.75 and hue is (2 - 1/3) / 6 = 0.27778. Greys
  // have no hue and report 0.
  const Case cases[] = {
      {Color::red, 0, 1, 1},          {Color::green, 1 / 3.0f, 1, 1}, {Color::blue, 2 / 3.0f, 1, 1},
      {{1, 0, 1}, 5 / 6.0f, 1, 1},    {{0.5f, 0.5f, 0.5f}, 0, 0, 0.5f}, {{0, 0, 0}, 0, 0, 0},
      {{0.2f, 0.4f, 0.1f}, 0.27778f, 0.75f, 0.4f}, {{1, 0.5f, 0}, 1 / 12.0f, 1, 1},
      {{0.9f, 0.1f, 0.3f}, 0.95833f, 0.88889f, 0.9f},
  };
  for (const Case& c : cases) {
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-4f) << c.rgb;
    EXPECT_NEAR(s, c.s, 1e-4f) << c.rgb;
    EXPECT_NEAR(v, c.v, 1e-4f) << c.rgb;
    EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb) << c.rgb;
  }
  // Hue 1 is a full turn and lands on red again, like hue 0.
  EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::red);
  EXPECT_EQ(Color::HSVToRGB(0, 0, 2), Color(2, 2, 2));
  // The last argument turns off values above 1; by default they are kept, as the line before
  // shows.
  EXPECT_EQ(Color::HSVToRGB(0, 0, 2, false), Color::white);
}

TEST(Color, LerpAndBytes) {
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
  EXPECT_EQ(Color::Lerp(Color::clear, Color::red, 2), Color::red);
  // Channels are clamped and then rounded: 0.5 * 255 = 127.5 becomes 128.
  EXPECT_EQ(Color32(Color(1.5f, -1, 0.5f, 1)), Color32(255, 0, 128, 255));
  EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
  EXPECT_EQ(Color().a, 0.0f);
}

TEST(ColorUtility, ParsesHexAndNamedColoursAndRejectsTheRest) {
  struct Case {
    const char* text;
    Color32 expected;
  };
  // Short forms double each digit, so the 8 in #F80 is 0x88 = 136. Names match in any case, and
  // "green" is the half-bright 128 while "lime" is the full 255.
  const Case good[] = {
      {"#FF0000", {255, 0, 0, 255}},    {"#00ff80", {0, 255, 128, 255}},   {"#F80", {255, 136, 0, 255}},
      {"#F808", {255, 136, 0, 136}},    {"#11223344", {17, 34, 51, 68}},  {"#aBcDeF", {171, 205, 239, 255}},
      {"red", {255, 0, 0, 255}},        {"Orange", {255, 165, 0, 255}},   {"darkblue", {0, 0, 160, 255}},
      {"lightblue", {173, 216, 230, 255}}, {"GREY", {128, 128, 128, 255}}, {"lime", {0, 255, 0, 255}},
      {"green", {0, 128, 0, 255}},      {"teal", {0, 128, 128, 255}},     {"magenta", {255, 0, 255, 255}},
  };
  for (const Case& c : good) {
    Color color;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, color)) << c.text;
    EXPECT_EQ(Color32(color), c.expected) << c.text;
  }
  // Only 3, 4, 6 or 8 digits after the hash are taken. Names must match in full, and "gray" is
  // refused although "GREY" is accepted.
  const char* bad[] = {"", "#", "FF0000", "#FF000", "#FF00000", "#GG0000", "#FF0000FF00", "#12 456", "reddish",
                       "gray", " red", "#-12345"};
  for (const char* text : bad) {
    // Starting from cyan shows that a failed parse leaves the caller's colour untouched.
    Color color = Color::cyan;
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << text;
    EXPECT_EQ(color, Color::cyan) << text;
  }
}

TEST(ColorUtility, WritesUpperCaseHexWithoutHash) {
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0, 0.8f, 1, 0.2f)), "00CCFF33");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0.999f)), "FF00FF");
  Color parsed;
  // These channels fall on whole bytes (0.2 * 255 = 51), so the trip through hex loses nothing.
  ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)), parsed));
  EXPECT_EQ(parsed, Color(0.2f, 0.4f, 0.6f, 0.8f));
}

}  // namespace
}  // namespace engine
