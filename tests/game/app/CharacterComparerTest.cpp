/*
 * Checks that one comparer object can compare and hash both whole texts and single characters. The
 * shared instances are tested for their case rules. Comparers built from a custom character rule
 * then show how texts are compared and hashed character by character. The last tests cover
 * building from another comparer and from a null one.
 */
#include "game/app/CharacterComparer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "game/app/StringComparer.h"

namespace {

using brelmoss::CharacterComparer;
using brelmoss::ICharComparer;
using brelmoss::IStringComparer;
using brelmoss::StringComparer;

// Characters equal when they are both digits or both not; hashes by that class.
class DigitClassComparer final : public ICharComparer {
 public:
  // A coarse rule that no built-in comparer follows: '1' equals '9' and 'a' equals 'z'. A passing
  // test therefore proves that this comparer was asked.
  bool Equals(char32_t x, char32_t y) const override { return IsDigit(x) == IsDigit(y); }
  // Equal characters must share a hash, so there is one value per class. Two small, different
  // numbers keep the expected text hashes easy to work out.
  int GetHashCode(char32_t value) const override { return IsDigit(value) ? 7 : 3; }

 private:
  static bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
};

TEST(CharacterComparerTest, SharedInstancesCompareTextsAndCharactersByTheirRules) {
  const auto& ordinal = *CharacterComparer::Ordinal();
  const auto& ignoreCase = *CharacterComparer::OrdinalIgnoreCase();
  EXPECT_TRUE(ordinal.Equals("ab", "ab"));
  EXPECT_FALSE(ordinal.Equals("ab", "aB"));
  EXPECT_FALSE(ordinal.Equals(U'a', U'A'));
  EXPECT_TRUE(ignoreCase.Equals(U'a', U'A'));
  // Each accented letter takes two bytes in UTF-8, so folding only ASCII bytes would not make
  // these texts equal.
  EXPECT_TRUE(ignoreCase.Equals("\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"));  // été / ÉTÉ
  // Texts or characters that compare equal must hash alike, or hashed lookups would miss them.
  EXPECT_EQ(ignoreCase.GetHashCode("abc"), ignoreCase.GetHashCode("ABC"));
  EXPECT_EQ(ignoreCase.GetHashCode(U'q'), ignoreCase.GetHashCode(U'Q'));

  for (const auto& culture : {CharacterComparer::CurrentCulture(), CharacterComparer::InvariantCulture()}) {
    EXPECT_TRUE(culture->Equals("word", "word"));
    EXPECT_FALSE(culture->Equals("word", "Word"));
    EXPECT_FALSE(culture->Equals(U'x', U'y'));
  }
  for (const auto& culture :
       {CharacterComparer::CurrentCultureIgnoreCase(), CharacterComparer::InvariantCultureIgnoreCase()}) {
    EXPECT_TRUE(culture->Equals("word", "WORD"));
    EXPECT_TRUE(culture->Equals(U'w', U'W'));
    EXPECT_EQ(culture->GetHashCode("word"), culture->GetHashCode("WORD"));
    EXPECT_FALSE(culture->Equals("word", "ward"));
  }
}

TEST(CharacterComparerTest, FromACharacterComparerTextsCompareCharacterByCharacter) {
  const CharacterComparer comparer(std::make_shared<const DigitClassComparer>());
  // The pairs are a/z, both non-digits, and 1/9, both digits. In the next check the first pair,
  // a/1, already differs.
  EXPECT_TRUE(comparer.Equals("a1", "z9"));
  EXPECT_FALSE(comparer.Equals("a1", "1a"));
  // The first two characters match, so only the difference in length makes this false.
  EXPECT_FALSE(comparer.Equals("a1", "a1b"));
  EXPECT_TRUE(comparer.Equals("", ""));
  // h = hash(first), then hash(next) ^ (h * 397).
  EXPECT_EQ(comparer.GetHashCode("x"), 3);
  // 3 * 397 = 1191, and 7 ^ 1191 = 1184. The third character then gives 3 ^ (1184 * 397) = 470051.
  EXPECT_EQ(comparer.GetHashCode("x1"), 7 ^ (3 * 397));
  EXPECT_EQ(comparer.GetHashCode("x1y"), 3 ^ ((7 ^ (3 * 397)) * 397));
  EXPECT_EQ(comparer.GetHashCode(""), 3) << "the empty text hashes as U+0000, a non-digit";
}

TEST(CharacterComparerTest, HashesWrapAroundIn32Bits) {
  const CharacterComparer comparer(std::make_shared<const DigitClassComparer>());
  // Unsigned arithmetic wraps by definition, where signed overflow would be undefined. The first
  // character seeds the 3, so 40 characters take 39 rounds. The product first exceeds 32 bits at
  // the fifth character.
  std::uint32_t expected = 3;
  for (int i = 1; i < 40; ++i) expected = 3u ^ (expected * 397u);
  EXPECT_EQ(comparer.GetHashCode(std::string(40, 'x')), static_cast<int>(expected));
}

TEST(CharacterComparerTest, AnotherCharacterComparerHandsOverBothOfItsComparers) {
  const auto digits = std::make_shared<const CharacterComparer>(std::make_shared<const DigitClassComparer>());
  // The digit rule must survive the handover: under an ordinary text comparison "a1" and "z9"
  // would differ.
  const CharacterComparer copy(digits);
  EXPECT_TRUE(copy.Equals("a1", "z9"));
  // The cast fixes the argument's static type, so the constructor taking an IStringComparer is
  // chosen. Single characters must then be compared through a comparer known only to handle texts.
  const CharacterComparer wrapped(std::static_pointer_cast<const IStringComparer>(CharacterComparer::Ordinal()));
  EXPECT_FALSE(wrapped.Equals(U'a', U'A'));
  EXPECT_TRUE(wrapped.Equals(U'\u00e9', U'\u00e9'));
}

TEST(CharacterComparerTest, AMissingComparerIsRejectedByName) {
  try {
    // A typed empty pointer selects the constructor under test. The exception must carry exactly
    // that parameter's name.
    CharacterComparer comparer(std::shared_ptr<const IStringComparer>{});
    FAIL() << "no comparer was accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "stringComparer");
  }
  try {
    CharacterComparer comparer(std::shared_ptr<const ICharComparer>{});
    FAIL() << "no comparer was accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "charComparer");
  }
}

}  // namespace
