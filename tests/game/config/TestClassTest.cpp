#include "game/config/TestClass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/io/JsonRecord.h"

namespace {

using brelmoss::RemoteClassExporter::MyEnum;
using brelmoss::RemoteClassExporter::TestClass;

TEST(TestClassTest, TheSampleValuesAreSetByTheConstructor) {
  const TestClass sample;
  EXPECT_EQ(sample.myString, "myString");
  EXPECT_EQ(sample.myFloatList, (std::vector<float>{1.25f, 2.0f, -3.8902f, 4.32f, 5.0f}));
  EXPECT_EQ(sample.myEnum, MyEnum::Val2);
  EXPECT_EQ(sample.myStringList, (std::vector<std::string>{"Test", "Other"}));
  EXPECT_EQ(sample.myStringArray, std::vector<std::string>{"MyStringArray"});
  EXPECT_TRUE(sample.myBool);
  EXPECT_EQ(sample.myInt, 0);
  EXPECT_TRUE(sample.myIntArray.empty());
}

TEST(TestClassTest, EveryKindOfFieldIsWrittenAndReadBack) {
  TestClass written;
  written.myInt = -7;
  written.myIntArray = {1, -2};
  written.myDoubleArray = {0.5, 1e300};
  written.my64Array = {std::numeric_limits<std::int64_t>::min(), 9'007'199'254'740'993};
  written.myu32Array = {std::numeric_limits<std::uint32_t>::max()};
  written.myDecArray = {19.99};
  written.myDouble = -2.25;
  written.myEnum = MyEnum::Val4;
  written.myBool = false;
  const std::string text = engine::json::ToJson(written);
  EXPECT_TRUE(text.starts_with(R"({"myString":"myString","myInt":-7,"myIntArray":[1,-2],)")) << text;
  EXPECT_NE(text.find(R"("myEnum":3,)"), std::string::npos) << text;

  TestClass read;
  read.myString.clear();
  read.myFloatList.clear();
  read.myStringList.clear();
  std::string error;
  ASSERT_TRUE(engine::json::FromJson(text, read, &error)) << error;
  EXPECT_EQ(engine::json::ToJson(read), text);
  EXPECT_EQ(read.my64Array, written.my64Array);
  EXPECT_EQ(read.myu32Array, written.myu32Array);
  EXPECT_EQ(read.myFloatList, written.myFloatList);
  EXPECT_EQ(read.myEnum, MyEnum::Val4);
}

}  // namespace
