/*
 * Checks the conversion between C++ records and JSON text. Each record lists its fields in Visit,
 * and the same list serves ToJson and FromJson, so names and order are stated once. The tests
 * cover the exact text written, the values left alone when a key is missing or null, and the path
 * and reason given for a value that does not fit. Numbers concentrates on the edges of the numeric
 * ranges.
 */
#include "engine/io/JsonRecord.h"

#include <gtest/gtest.h>

namespace {

// Enums travel as their numbers, so A is 0 and B is 1 in the texts below, and reordering the
// values would change what saved text means.
enum class Kind { A, B };

struct Inner {
  std::string Name;
  int Count = 0;
  template <class V>
  void Visit(V& v) {
    v("Name", Name);
    v("Count", Count);
  }
};

struct Sample {
  int Level = 1;
  float Speed = 0.1f;
  std::int64_t Stamp = 0;
  std::string Title = "default";
  std::optional<std::string> Nullable;
  Kind Type = Kind::A;
  std::vector<Inner> Items;
  std::map<std::string, int> Counters;
  template <class V>
  void Visit(V& v) {
    v("Level", Level);
    v("Speed", Speed);
    v("Stamp", Stamp);
    v("Title", Title);
    v("Nullable", Nullable);
    v("Type", Type);
    v("Items", Items);
    v("Counters", Counters);
  }
};

TEST(JsonRecord, WritesFieldsInDeclarationOrderWithoutIndentation) {
  Sample sample;
  // Too large for 32 bits, so it shows that the 64-bit field is written whole.
  sample.Stamp = 1'700'000'000'123;
  sample.Items.push_back({"x", 2});
  sample.Counters["b"] = 1;
  // Speed must appear as 0.1, the short form of the float, and not as the longer digits it gets
  // when widened to double. The unset optional is written as null and not left out.
  EXPECT_EQ(engine::json::ToJson(sample),
            R"({"Level":1,"Speed":0.1,"Stamp":1700000000123,"Title":"default","Nullable":null,"Type":0,)"
            R"("Items":[{"Name":"x","Count":2}],"Counters":{"b":1}})");
}

TEST(JsonRecord, ReadingKeepsDefaultsIgnoresUnknownKeysAndNulls) {
  Sample sample;
  std::string error;
  ASSERT_TRUE(engine::json::FromJson(R"({"Level":7,"Unknown":[1,2],"Title":null,"Nullable":"n","Type":1})", sample, &error))
      << error;
  EXPECT_EQ(sample.Level, 7);
  // A null leaves a plain field at its default and is not an error.
  EXPECT_EQ(sample.Title, "default");
  EXPECT_EQ(sample.Nullable, "n");
  EXPECT_EQ(sample.Type, Kind::B);
  EXPECT_FLOAT_EQ(sample.Speed, 0.1f);
}

TEST(JsonRecord, RoundTripsNestedRecords) {
  Sample sample;
  sample.Items = {{"a", 1}, {"b", 2}};
  sample.Counters = {{"k", 3}};
  sample.Stamp = -5;
  Sample back;
  ASSERT_TRUE(engine::json::FromJson(engine::json::ToJson(sample), back));
  EXPECT_EQ(engine::json::ToJson(back), engine::json::ToJson(sample));
}

TEST(JsonRecord, ReportsErrorsWithoutThrowing) {
  Sample sample;
  std::string error;
  EXPECT_FALSE(engine::json::FromJson("{not json", sample, &error));
  EXPECT_EQ(error, "invalid JSON");
  EXPECT_FALSE(engine::json::FromJson(R"({"Level":"high","Title":"kept"})", sample, &error));
  EXPECT_EQ(error, "Level: expected an integer");
  // The bad Level comes first, yet Title is still read: a failed field does not stop the ones
  // after it, so a false result can leave the record partly changed.
  EXPECT_EQ(sample.Title, "kept");
  EXPECT_FALSE(engine::json::FromJson(R"({"Items":[{"Count":true}]})", sample, &error));
  // The path is built from the field, the index and the inner field, so the error can be located
  // in nested data.
  EXPECT_EQ(error, "Items[0].Count: expected an integer");
}

struct Numbers {
  int Small = 1;
  std::int64_t Large = 2;
  float Ratio = 3;
  Kind Type = Kind::A;
  template <class V>
  void Visit(V& v) {
    v("Small", Small);
    v("Large", Large);
    v("Ratio", Ratio);
    v("Type", Type);
  }
};

TEST(JsonRecord, NumberItsFieldCannotHoldIsRefusedLikeAWrongType) {
  struct Case {
    const char* text;
    const char* error;  // "" reads
  };
  // The accepted rows sit on or near the limits: 2147483647 and -2147483648 are the ends of a
  // 32-bit int, and a value written with a decimal point passes if it is whole.
  // 9223372036854775808 is 2^63, one above the largest 64-bit value. For the enum, 4294967296 is
  // 2^32, which would turn into 0, the valid Kind::A, if it were cut to 32 bits.
  const Case cases[] = {
      {R"({"Small":2147483647,"Large":-9223372036854775808,"Ratio":1e38})", ""},
      {R"({"Small":-2147483648.0,"Large":9.2e18})", ""},
      {R"({"Small":3000000000})", "Small: expected an integer its field can hold"},
      {R"({"Small":-2147483649})", "Small: expected an integer its field can hold"},
      {R"({"Small":1e40})", "Small: expected an integer its field can hold"},
      {R"({"Small":2147483648.0})", "Small: expected an integer its field can hold"},
      {R"({"Small":1.5})", "Small: expected an integer its field can hold"},
      {R"({"Large":9223372036854776808})", "Large: expected an integer its field can hold"},
      {R"({"Large":9223372036854775808.0})", "Large: expected an integer its field can hold"},
      {R"({"Large":1e300})", "Large: expected an integer its field can hold"},
      {R"({"Ratio":1e300})", "Ratio: expected a number its field can hold"},
      {R"({"Type":4294967296})", "Type: expected an integer"},
  };
  for (const Case& c : cases) {
    Numbers numbers;
    std::string error;
    EXPECT_EQ(engine::json::FromJson(c.text, numbers, &error), *c.error == '\0') << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    if (*c.error) {
      // A refused number leaves its field at the initial value, with no clamping or wrapping.
      EXPECT_EQ(engine::json::ToJson(numbers), R"({"Small":1,"Large":2,"Ratio":3.0,"Type":0})") << c.text;
    }
  }
}

TEST(JsonRecord, DeeplyNestedTextIsRefusedWithoutBuildingIt) {
  Sample sample;
  std::string error;
  // The depth sits inside an otherwise fitting Items entry, so the refusal has to come from the
  // text check and not from a field's type.
  const std::string deep = R"({"Items":[{"Name":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}]}";
  EXPECT_FALSE(engine::json::FromJson(deep, sample, &error));
  EXPECT_EQ(error, "JSON nested deeper than 256 levels");
}

}  // namespace
