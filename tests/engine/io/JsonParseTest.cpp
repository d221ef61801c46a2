/*
 * Checks the guard in front of the JSON parser and the shortening of values for messages. Nested
 * builds bracket runs that sit at or beyond MAX_DEPTH, and Parse must answer those beyond it with
 * a discarded value and a depth error. Excerpt and ExcerptText must cut long text without breaking
 * a UTF-8 character.
 */
#include "engine/io/JsonParse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::json::MAX_DEPTH;

std::string Nested(int depth, char open = '[', char close = ']') {
  return std::string(static_cast<std::size_t>(depth), open) + std::string(static_cast<std::size_t>(depth), close);
}

TEST(JsonParse, TextNestedDeeperThanTheLimitIsRefusedBeforeParsing) {
  struct Case {
    std::string text;
    bool refused;
  };
  const Case cases[] = {
      {Nested(MAX_DEPTH), false},
      {Nested(MAX_DEPTH + 1), true},
      {Nested(100'000), true},
      {R"({"a":)" + Nested(MAX_DEPTH + 1) + "}", true},
      // Unclosed brackets count too: a parser would build them before finding the end.
      {std::string(100'000, '{'), true},
      // Brackets inside strings, escaped quotes included, are text.
      {"[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]", false},
  };
  for (const Case& c : cases) {
    std::string error;
    engine::json::Json parsed = engine::json::Parse(c.text, &error);
    EXPECT_EQ(parsed.is_discarded(), c.refused) << c.text.substr(0, 40);
    EXPECT_EQ(error, c.refused ? "JSON nested deeper than 256 levels" : "") << c.text.substr(0, 40);
  }
}

TEST(JsonParse, TextThatIsNotJsonSaysSo) {
  std::string error;
  EXPECT_TRUE(engine::json::Parse("{\"a\":", &error).is_discarded());
  EXPECT_EQ(error, "invalid JSON");
  // The syntax is valid, but 1e400 is larger than a double can hold.
  EXPECT_TRUE(engine::json::Parse("[1e400]", &error).is_discarded());
  EXPECT_EQ(engine::json::Parse(R"({"a":[1,{"b":null}]})")["a"][1].size(), 1u);
}

TEST(JsonParse, ExcerptCutsLongValuesAndNeverSplitsACharacter) {
  EXPECT_EQ(engine::json::Excerpt(engine::json::Json::parse(R"({"a":1})")), R"({"a":1})");
  const std::string cut = engine::json::Excerpt(engine::json::Parse(Nested(MAX_DEPTH)), 10);
  EXPECT_EQ(cut, "[[[[[[[[[[...");
  // The default limit keeps 60 characters and the dots add 3.
  EXPECT_EQ(engine::json::ExcerptText(std::string(5000, 'x')).size(), 63u);
  // "é" is two bytes: a cut between them backs up to the whole character.
  EXPECT_EQ(engine::json::ExcerptText("aé", 2), "a...");
}

}  // namespace
