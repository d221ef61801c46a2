#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "game/config/SheetCell.h"

namespace {

using brelmoss::SheetCell::Convert;
using engine::json::Json;

struct Case {
  const char* cell;
  bool converts;
  double expected;
};

template <class Kind>
void ExpectTable(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    Json cell = Json::parse(c.cell);
    Kind value{};
    EXPECT_EQ(Convert(cell, value), c.converts) << c.cell;
    if (c.converts) {
      EXPECT_EQ(static_cast<double>(value), c.expected) << c.cell;
    }
  }
}

TEST(SheetCell, BoolColumnsTakeBooleansNumbersAndTheirTexts) {
  ExpectTable<bool>({{"true", true, 1},
                     {"false", true, 0},
                     {"0", true, 0},
                     {"2", true, 1},
                     {"-0.5", true, 1},
                     {"\"TRUE\"", true, 1},
                     {"\" fAlse \"", true, 0},
                     {"null", true, 0},
                     {"\"yes\"", false, 0},
                     {"\"1\"", false, 0},
                     {"[true]", false, 0},
                     {"{}", false, 0}});
}

TEST(SheetCell, IntColumnsRoundHalvesToEvenAndRefuseWhatDoesNotFit) {
  ExpectTable<int>({{"12", true, 12},
                    {"-7", true, -7},
                    {"2.5", true, 2},
                    {"3.5", true, 4},
                    {"-2.5", true, -2},
                    {"2.4999", true, 2},
                    {"true", true, 1},
                    {"false", true, 0},
                    {"null", true, 0},
                    {"\"42\"", true, 42},
                    {"\" -3 \"", true, -3},
                    {"\"+8\"", true, 8},
                    {"2147483647", true, 2147483647},
                    {"2147483648", false, 0},
                    {"-2147483649", false, 0},
                    {"18446744073709551615", false, 0},
                    {"1e12", false, 0},
                    {"\"2.5\"", false, 0},
                    {"\"12abc\"", false, 0},
                    {"\"\"", false, 0},
                    {"[1]", false, 0},
                    {"{\"a\":1}", false, 0}});
}

TEST(SheetCell, FloatColumnsTakeNumbersAndDecimalTexts) {
  ExpectTable<float>({{"1.5", true, 1.5},
                      {"-3", true, -3},
                      {"\"0.25\"", true, 0.25},
                      {"\"+2e1\"", true, 20},
                      {"true", true, 1},
                      {"null", true, 0},
                      {"1e300", false, 0},
                      {"\"1,5\"", false, 0},
                      {"\"nan\"", false, 0},
                      {"\"inf\"", false, 0},
                      {"\"fast\"", false, 0},
                      {"[]", false, 0}});
}

TEST(SheetCell, TextColumnsTakeTheCellsText) {
  struct TextCase {
    const char* cell;
    bool converts;
    const char* expected;
  };
  for (const TextCase& c : std::vector<TextCase>{{"\"abc\"", true, "abc"},
                                                 {"12", true, "12"},
                                                 {"-4", true, "-4"},
                                                 {"1.5", true, "1.5"},
                                                 {"0.1", true, "0.1"},
                                                 {"1.0", true, "1"},
                                                 {"1e21", true, "1000000000000000000000"},
                                                 {"true", true, "True"},
                                                 {"false", true, "False"},
                                                 {"null", true, ""},
                                                 {"[\"a\"]", false, ""},
                                                 {"{}", false, ""}}) {
    Json cell = Json::parse(c.cell);
    std::string value = "unchanged";
    EXPECT_EQ(Convert(cell, value), c.converts) << c.cell;
    EXPECT_EQ(value, c.converts ? c.expected : "unchanged") << c.cell;
  }
}

// A decimal comma, as in many European locales.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(SheetCell, NumbersReadAndWriteTheSameUnderAnyLocale) {
  std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  // Where a comma-decimal C locale is installed, take it too; the C library's number functions obey it.
  std::string previousC = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "de_DE.UTF-8");

  Json fraction = 1234.5;
  std::string text;
  EXPECT_TRUE(Convert(fraction, text));
  EXPECT_EQ(text, "1234.5");
  float number = 0;
  EXPECT_TRUE(Convert(Json("1234.5"), number));
  EXPECT_EQ(number, 1234.5f);
  EXPECT_FALSE(Convert(Json("1234,5"), number));
  int whole = 0;
  EXPECT_TRUE(Convert(Json("1234"), whole));
  EXPECT_EQ(whole, 1234);

  std::setlocale(LC_ALL, previousC.c_str());
  std::locale::global(previous);
}

}  // namespace
