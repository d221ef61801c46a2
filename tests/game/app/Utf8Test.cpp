/*
 * Checks UTF-8 decoding and encoding, including malformed input, which becomes U+FFFD instead of
 * an error.
 */
#include "game/app/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Utf8Test, DecodesCodePointsAndReplacesEachStrayByte) {
  struct Case {
    std::string bytes;
    std::u32string characters;
  };
  // A broken sequence yields one replacement per byte, not one for the whole: three bytes of a
  // surrogate give three.
  const std::vector<Case> cases = {
      {"", U""},
      {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"a\u00e9\u20ac\U0001F600"},
      {"\x80z", U"\ufffdz"},
      // Overlong form of '/'.
      {"\xC0\xAF", U"\ufffd\ufffd"},
      // Cut short.
      {"\xE2\x82", U"\ufffd\ufffd"},
      // A surrogate half.
      {"\xED\xA0\x80", U"\ufffd\ufffd\ufffd"},
      // Past U+10FFFF.
      {"\xF4\x90\x80\x80", U"\ufffd\ufffd\ufffd\ufffd"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(brelmoss::Utf8::Decode(c.bytes), c.characters) << testing::PrintToString(c.bytes);
  }
}

TEST(Utf8Test, EncodesEveryScalarValueBackToItsBytes) {
  for (char32_t character : {U'\0', U'a', U'\u00e9', U'\u20ac', U'\U0001F600', U'\U0010FFFF'}) {
    // The count form of the constructor keeps U+0000 as one character; built from a literal, the
    // expected string would be empty.
    EXPECT_EQ(brelmoss::Utf8::Decode(brelmoss::Utf8::Encode(character)), std::u32string(1, character));
  }
  // A surrogate and a value past U+10FFFF have no encoding, so the bytes of U+FFFD come out.
  EXPECT_EQ(brelmoss::Utf8::Encode(0xD800), "\xEF\xBF\xBD");
  EXPECT_EQ(brelmoss::Utf8::Encode(0x110000), "\xEF\xBF\xBD");
}

}  // namespace
