/*
 * Turns JSON cells into column values by switching on the cell's JSON type. For number columns,
 * text is trimmed, freed of a leading plus and parsed by from_chars, which has to use up the whole
 * text. Results are checked before `out` is written, so a refused cell leaves it unchanged. Text()
 * reuses the string conversion on a copy.
 */
#include "game/config/SheetCell.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace brelmoss::SheetCell {
namespace {

// The result is a view into the caller's string, so it must not outlive it. Text of blanks alone
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\n\r\f\v";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// from_chars takes no leading '+'; the texts designers type may have one.
std::string_view WithoutPlus(std::string_view text) {
  // "+5" becomes "5". "+-5" and a lone "+" stay whole, and from_chars then refuses them.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

// `lower` must already be in lower case, as just `text` is folded.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}

// Rounds to the nearest integer, halves to the even one, whatever the floating-point rounding mode.
double RoundHalfToEven(double value) {
  // 2.5 gives 2 and 3.5 gives 4. For -2.5 the floor is -3, which is odd, so the result is -2.
  double below = std::floor(value);
  double rest = value - below;
  if (rest > 0.5) return below + 1;
  if (rest < 0.5) return below;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// Has to pass before a cast to int, which is undefined for a double out of range. NaN fails both
// comparisons.
bool InIntRange(double value) {
  return value >= static_cast<double>(std::numeric_limits<int>::min()) &&
         value <= static_cast<double>(std::numeric_limits<int>::max());
}

// to_chars writes no terminator, so the length comes from result.ptr. A 64-bit integer takes at
// most 20 characters.
template <class Number>
std::string Digits(Number value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string DecimalText(double value) {
  // The shortest text that reads back as the same double, without an exponent: fixed notation
  // of the largest double needs 309 digits.
  char buffer[400];
  // Tiny values are longer still: 5e-324 takes 326 characters, which also fit.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

}  // namespace

bool Convert(const Json& cell, bool& out) {
  switch (cell.type()) {
    case Json::value_t::boolean:
      out = cell.get<bool>();
      return true;
    case Json::value_t::number_integer:
      out = cell.get<std::int64_t>() != 0;
      return true;
    case Json::value_t::number_unsigned:
      out = cell.get<std::uint64_t>() != 0;
      return true;
    case Json::value_t::number_float:
      // No rounding first, so 0.2 counts as true.
      out = cell.get<double>() != 0;
      return true;
    case Json::value_t::null:
      out = false;
      return true;
    case Json::value_t::string: {
      std::string_view text = Trimmed(cell.get_ref<const std::string&>());
      if (EqualsIgnoringCase(text, "true")) {
        out = true;
        return true;
      }
      if (EqualsIgnoringCase(text, "false")) {
        out = false;
        return true;
      }
      // Number texts such as "1" end here too, although the number 1 converts.
      return false;
    }
    default:
      return false;
  }
}

bool Convert(const Json& cell, int& out) {
  switch (cell.type()) {
    case Json::value_t::number_integer: {
      std::int64_t value = cell.get<std::int64_t>();
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
      out = static_cast<int>(value);
      return true;
    }
    case Json::value_t::number_unsigned: {
      std::uint64_t value = cell.get<std::uint64_t>();
      // The limit is cast to unsigned so that both sides compare in the same type.
      if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
      out = static_cast<int>(value);
      return true;
    }
    case Json::value_t::number_float: {
      // Rounding comes before the range check: 2147483647.4 becomes 2147483647 and passes, while
      // 2147483647.5 rounds up to 2147483648 and fails.
      double value = RoundHalfToEven(cell.get<double>());
      if (!InIntRange(value)) return false;
      out = static_cast<int>(value);
      return true;
    }
    case Json::value_t::boolean:
      out = cell.get<bool>() ? 1 : 0;
      return true;
    case Json::value_t::null:
      out = 0;
      return true;
    case Json::value_t::string: {
      std::string_view text = WithoutPlus(Trimmed(cell.get_ref<const std::string&>()));
      int value = 0;
      auto result = std::from_chars(text.data(), text.data() + text.size(), value);
      // from_chars stops at the first character it cannot use, so the end pointer is checked:
      // "12.5" stops at the point and is refused, though the number 12.5 gives 12.
      if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
      out = value;
      return true;
    }
    default:
      return false;
  }
}

bool Convert(const Json& cell, float& out) {
  switch (cell.type()) {
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: {
      double value = cell.get<double>();
      // Checked as a double, because narrowing a value beyond float's range is undefined.
      if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) return false;
      out = static_cast<float>(value);
      return true;
    }
    case Json::value_t::boolean:
      out = cell.get<bool>() ? 1.0f : 0.0f;
      return true;
    case Json::value_t::null:
      out = 0.0f;
      return true;
    case Json::value_t::string: {
      std::string_view text = WithoutPlus(Trimmed(cell.get_ref<const std::string&>()));
      float value = 0;
      auto result = std::from_chars(text.data(), text.data() + text.size(), value);
      // from_chars also reads "inf" and "nan", hence the isfinite test. "1e3" gives 1000, while
      // "1,5" is refused.
      if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
          !std::isfinite(value)) {
        return false;
      }
      out = value;
      return true;
    }
    default:
      return false;
  }
}

// Takes the cell as non-const because a string is moved out; don't read such a cell afterwards.
// Refused cells stay intact, so the error note can still quote them.
bool Convert(Json& cell, std::string& out) {
  switch (cell.type()) {
    case Json::value_t::string:
      out = std::move(cell.get_ref<std::string&>());
      return true;
    case Json::value_t::number_integer:
      out = Digits(cell.get<std::int64_t>());
      return true;
    case Json::value_t::number_unsigned:
      out = Digits(cell.get<std::uint64_t>());
      return true;
    case Json::value_t::number_float:
      out = DecimalText(cell.get<double>());
      return true;
    case Json::value_t::boolean:
      out = cell.get<bool>() ? "True" : "False";
      return true;
    case Json::value_t::null:
      out.clear();
      return true;
    default:
      return false;
  }
}

std::string Text(const Json& cell) {
  if (cell.is_object() || cell.is_array()) return engine::json::Dump(cell);
  // Converting the cell itself would move its string out, and the raw reference cells must survive
  // for later resolve passes.
  Json copy = cell;
  std::string text;
  Convert(copy, text);
  return text;
}

}  // namespace brelmoss::SheetCell
