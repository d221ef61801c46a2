/*
 * Checks the Jaro-Winkler similarity of two words, from 0 for nothing in common to 1 for equal,
 * and the distance as its complement. A table of word pairs covers the measure, further tests
 * cover the bonus threshold and a custom character comparer, and the last drives the small screen
 * that shows the result as a percentage.
 */
#include "game/app/JaroWinklerDistance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "game/app/CharacterComparer.h"
#include "game/app/WordComparerTest.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::JaroWinklerDistance::Distance;
using brelmoss::JaroWinklerDistance::Proximity;

TEST(JaroWinklerDistanceTest, ProximityFollowsTheJaroWinklerMeasure) {
  struct Case {
    std::string a;
    std::string b;
    double proximity;
  };
  // DWAYNE and DUANE share D, A, N and E in order: (4/6 + 4/5 + 1) / 3 = 0.822. One common first
  // letter adds 0.1 * (1 - 0.822), which gives 0.84.
  const std::vector<Case> cases = {
      {"", "", 1.0},
      {"", "abc", 0.0},
      {"abc", "", 0.0},
      {"ABC", "XYZ", 0.0},
      // Within a search range of 0 the swapped letters never meet.
      {"ab", "ba", 0.0},
      {"MARTHA", "MARTHA", 1.0},
      // c = 6, t = 1: weight 0.944..., prefix 3.
      {"MARTHA", "MARHTA", 0.961111111111111},
      {"DWAYNE", "DUANE", 0.84},
      {"DIXON", "DICKSONX", 0.813333333333333},
      // Weight 0.733... above the threshold, but no common prefix.
      {"CRATE", "TRACE", 0.733333333333333},
      // Weight 0.866..., prefix 4 (the longest that counts).
      {"ABCDE", "ABCDX", 0.92},
      // A character is a code point, not a byte.
      {"h\xC3\xA9llo", "hello", 0.88},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    // The expected values are rounded decimals, so they are compared within a tolerance.
    EXPECT_NEAR(Proximity(c.a, c.b), c.proximity, 1e-12);
    EXPECT_NEAR(Distance(c.a, c.b), 1.0 - c.proximity, 1e-12);
  }
}

TEST(JaroWinklerDistanceTest, AWeightOfExactlyTheThresholdEarnsNoPrefixBonus) {
  // c = 3 of 5 and 6 characters, no transposition: (3/5 + 3/6 + 3/3) / 3 = 0.7, prefix 3.
  EXPECT_EQ(Proximity("ABCDE", "ABCXYZ"), brelmoss::JaroWinklerDistance::WeightThreshold);
}

TEST(JaroWinklerDistanceTest, AComparerDecidesWhichCharactersMatch) {
  // Without a comparer, case matters: no lower-case letter matches an upper-case one, so the
  // result is exactly 0.
  EXPECT_EQ(Proximity("martha", "MARHTA"), 0.0);
  // The function takes a plain pointer and the shared instance stays owned elsewhere. Ignoring
  // case gives the same value as MARTHA against MARHTA in the table.
  EXPECT_NEAR(Proximity("martha", "MARHTA", brelmoss::CharacterComparer::OrdinalIgnoreCase().get()), 0.961111111111111,
              1e-12);
}

class WordComparerTestScreen : public testing_support::EngineTest {};

TEST_F(WordComparerTestScreen, ShowsTheProximityOfTheTwoWordsAsAPercentage) {
  engine::GameObject* screen = engine::GameObject::Create("WordComparer");
  auto* comparer = screen->AddComponent<brelmoss::WordComparerTest>();
  auto* input1 = engine::GameObject::Create("Input1")->AddComponent<engine::InputField>();
  auto* input2 = engine::GameObject::Create("Input2")->AddComponent<engine::InputField>();
  comparer->input1 = input1;
  comparer->input2 = input2;
  comparer->resultText = engine::GameObject::Create("Result")->AddComponent<engine::Text>();

  struct Case {
    std::string word1;
    std::string word2;
    std::string shown;
  };
  // The share is shown with two decimals, so 0.96111 becomes 96.11%. An empty word shows 0.00% and
  // not an empty text.
  const std::vector<Case> cases = {
      {"MARTHA", "MARHTA", "96.11%"},
      {"MARTHA", "MARTHA", "100.00%"},
      {"", "word", "0.00%"},
  };
  for (const Case& c : cases) {
    input1->SetText(c.word1);
    input2->SetText(c.word2);
    // The edit callback is called by hand after both words are set, so the result reflects the
    // complete pair. One screen serves all cases, and each call must replace the previous text.
    comparer->CALLBACK_EVENT_OnWordEdit();
    EXPECT_EQ(comparer->resultText->text(), c.shown) << c.word1 << " / " << c.word2;
  }
}

}  // namespace
