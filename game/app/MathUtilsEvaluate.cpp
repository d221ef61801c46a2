// MathUtils::Evaluate: a small recursive-descent reader, so that only arithmetic is ever evaluated.

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "game/app/MathUtils.h"

namespace brelmoss::MathUtils {
namespace {

// expression := term (("+" | "-") term)*
// term       := factor (("*" | "/" | "%") factor)*
// factor     := "-" factor | number | "(" expression ")"
// number     := digits ["." [digits]] | "." digits
class Reader {
 public:
  explicit Reader(std::string_view text) : _text(text) {}

  // Expression stops at the first character it cannot use, so the whole text counts as read only
  // when nothing but blanks is left. "2 3" yields 2 and stops at the 3, which gives no value.
  std::optional<double> ReadAll() {
    std::optional<double> value = Expression();
    SkipBlanks();
    if (!value || _at != _text.size()) return std::nullopt;
    return value;
  }

 private:
  std::optional<double> Expression() {
    std::optional<double> value = Term();
    // Folding from the left keeps equal operators in reading order: "10 - 4 - 3" goes 10, 6, 3. An
    // operator without a right side empties `value`, which also ends the loop.
    while (value) {
      if (Accept('+')) {
        std::optional<double> right = Term();
        value = right ? std::optional(*value + *right) : std::nullopt;
      } else if (Accept('-')) {
        std::optional<double> right = Term();
        value = right ? std::optional(*value - *right) : std::nullopt;
      } else {
        break;
      }
    }
    return value;
  }

  // Works like Expression one level down, so products are complete before any sum sees them: in "2
  // + 3 * 4" the right side of the plus arrives as 12. Division by zero is no failure here; it
  // follows floating-point rules.
  std::optional<double> Term() {
    std::optional<double> value = Factor();
    while (value) {
      char op = 0;
      for (char candidate : {'*', '/', '%'}) {
        if (Accept(candidate)) {
          op = candidate;
          break;
        }
      }
      if (!op) break;
      std::optional<double> right = Factor();
      if (!right) return std::nullopt;
      if (op == '*') value = *value * *right;
      if (op == '/') value = *value / *right;
      if (op == '%') value = std::fmod(*value, *right);
    }
    return value;
  }

  std::optional<double> Factor() {
    // Nesting deeper than any arithmetic a person writes is refused rather than overflowing the stack.
    if (++_depth > kMaxDepth) return std::nullopt;
    std::optional<double> value;
    if (Accept('-')) {
      // The minus takes just the next factor, so "-7 % 3" is (-7) % 3, which is -1. Recursing also
      // admits "--2".
      value = Factor();
      if (value) value = -*value;
    } else if (Accept('(')) {
      value = Expression();
      if (!Accept(')')) value = std::nullopt;
    } else {
      value = Number();
    }
    // The refusal above skips this, but its empty result already fails the whole read.
    --_depth;
    return value;
  }

  std::optional<double> Number() {
    SkipBlanks();
    std::size_t start = _at;
    std::size_t digits = SkipDigits();
    if (_at < _text.size() && _text[_at] == '.') {
      ++_at;
      digits += SkipDigits();
    }
    // A lone "." moves `_at` but has no digits, so it is refused here. "3." and ".5" pass with one
    // digit each.
    if (digits == 0) return std::nullopt;
    double value = 0.0;
    std::from_chars(_text.data() + start, _text.data() + _at, value);
    return value;
  }

  std::size_t SkipDigits() {
    std::size_t start = _at;
    while (_at < _text.size() && std::isdigit(static_cast<unsigned char>(_text[_at]))) ++_at;
    return _at - start;
  }

  void SkipBlanks() {
    while (_at < _text.size() && std::isspace(static_cast<unsigned char>(_text[_at]))) ++_at;
  }

  // Consumes the symbol only on a match, so callers can try one candidate after another. Leading
  // blanks are skipped either way.
  bool Accept(char symbol) {
    SkipBlanks();
    if (_at < _text.size() && _text[_at] == symbol) {
      ++_at;
      return true;
    }
    return false;
  }

  static constexpr int kMaxDepth = 256;

  std::string_view _text;
  std::size_t _at = 0;
  int _depth = 0;
};

}  // namespace

double Evaluate(std::string_view expression) {
  return Reader(expression).ReadAll().value_or(std::numeric_limits<double>::quiet_NaN());
}

}  // namespace brelmoss::MathUtils
