/*
 * Provides matching equality and hash rules for UTF-8 text, either by code point or by a locale's
 * collation. Apart from the case-sensitive ordinal equality, both kinds first pass text through
 * one decoding step that also folds case, and both hash with the same function. The shared
 * comparers are built on first request and then reused.
 */
#include "game/app/StringComparer.h"

#include <cstdint>
#include <locale>
#include <string>

#include "engine/core/Utf8.h"

namespace brelmoss {
namespace {

// Decoding copies each code point into one wchar_t; a 16-bit type would cut those above 0xFFFF and
// make different texts equal.
static_assert(sizeof(wchar_t) == sizeof(char32_t), "wide characters hold whole code points");

// A locale by name, or the classic one where the system lacks it.
std::locale LocaleOr(const char* name) {
  try {
    return std::locale(name);
  } catch (const std::runtime_error&) {
    return std::locale::classic();
  }
}

// The language-neutral rules: code point order, with Unicode letter case.
const std::locale& InvariantLocale() {
  static const std::locale locale = LocaleOr("C.UTF-8");
  return locale;
}

// The environment's language, as the device's.
const std::locale& CurrentLocale() {
  // Resolved once, on the first call, so a later change of the environment's language does not
  // reach the comparers built from it.
  static const std::locale locale = LocaleOr("");
  return locale;
}

std::wstring Wide(std::string_view text, const std::locale& caseRules, bool ignoreCase) {
  std::u32string characters = engine::Utf8::Decode(text);
  std::wstring wide(characters.begin(), characters.end());
  // Upper-casing works character by character in place, so the length never changes and one letter
  // cannot expand into two.
  if (ignoreCase) std::use_facet<std::ctype<wchar_t>>(caseRules).toupper(wide.data(), wide.data() + wide.size());
  return wide;
}

int Fnv1a(const std::wstring& characters) {
  std::uint32_t hash = 2166136261u;
  // Mixes in a whole code point per step, not a byte; the unsigned product wraps around by
  // definition, and an empty text returns the starting value.
  for (wchar_t character : characters) hash = (hash ^ static_cast<std::uint32_t>(character)) * 16777619u;
  return static_cast<int>(hash);
}

class OrdinalComparer final : public StringComparer {
 public:
  explicit OrdinalComparer(bool ignoreCase) : _ignoreCase(ignoreCase) {}

  bool Equals(std::string_view x, std::string_view y) const override {
    // Identical bytes decode to identical characters, so this shortcut needs no decoding and still
    // agrees with the hash.
    if (!_ignoreCase) return x == y;
    // Both sides are folded the same way, as in the hash: "abc" and "ABC" both become "ABC".
    return Wide(x, InvariantLocale(), true) == Wide(y, InvariantLocale(), true);
  }

  int GetHashCode(std::string_view value) const override { return Fnv1a(Wide(value, InvariantLocale(), _ignoreCase)); }

 private:
  bool _ignoreCase;
};

class CultureComparer final : public StringComparer {
 public:
  CultureComparer(const std::locale& locale, bool ignoreCase)
      : _locale(locale), _collate(std::use_facet<std::collate<wchar_t>>(_locale)), _ignoreCase(ignoreCase) {}

  bool Equals(std::string_view x, std::string_view y) const override {
    std::wstring a = Wide(x, _locale, _ignoreCase);
    std::wstring b = Wide(y, _locale, _ignoreCase);
    return _collate.compare(a.data(), a.data() + a.size(), b.data(), b.data() + b.size()) == 0;
  }

  // The hash of the collation key: texts compare equal exactly when their keys are equal, while the
  // facet's own hash reads the characters themselves and so can split texts that compare equal.
  int GetHashCode(std::string_view value) const override {
    std::wstring wide = Wide(value, _locale, _ignoreCase);
    return Fnv1a(_collate.transform(wide.data(), wide.data() + wide.size()));
  }

 private:
  // Must stay declared before the facet reference: members are initialised in this order, and the
  // facet is looked up in this copy, which also keeps it alive.
  std::locale _locale;
  const std::collate<wchar_t>& _collate;
  bool _ignoreCase;
};

}  // namespace

const std::shared_ptr<const StringComparer>& StringComparer::Ordinal() {
  static const std::shared_ptr<const StringComparer> comparer = std::make_shared<OrdinalComparer>(false);
  return comparer;
}

const std::shared_ptr<const StringComparer>& StringComparer::OrdinalIgnoreCase() {
  static const std::shared_ptr<const StringComparer> comparer = std::make_shared<OrdinalComparer>(true);
  return comparer;
}

const std::shared_ptr<const StringComparer>& StringComparer::CurrentCulture() {
  static const std::shared_ptr<const StringComparer> comparer = Create(CurrentLocale(), false);
  return comparer;
}

const std::shared_ptr<const StringComparer>& StringComparer::CurrentCultureIgnoreCase() {
  static const std::shared_ptr<const StringComparer> comparer = Create(CurrentLocale(), true);
  return comparer;
}

const std::shared_ptr<const StringComparer>& StringComparer::InvariantCulture() {
  static const std::shared_ptr<const StringComparer> comparer = Create(InvariantLocale(), false);
  return comparer;
}

const std::shared_ptr<const StringComparer>& StringComparer::InvariantCultureIgnoreCase() {
  static const std::shared_ptr<const StringComparer> comparer = Create(InvariantLocale(), true);
  return comparer;
}

// The comparer keeps its own copy of the locale, so the argument need not outlive the call.
std::shared_ptr<const StringComparer> StringComparer::Create(const std::locale& locale, bool ignoreCase) {
  return std::make_shared<CultureComparer>(locale, ignoreCase);
}

}  // namespace brelmoss
