/*
 * Answers equality and hashing for characters and texts by forwarding to a comparer of that kind,
 * or by deriving the answer from the other kind. The constructors guarantee that at least one of
 * the two pointers is set, which is why the fallback branches use the other without a check.
 * Equals and GetHashCode choose their route by the same test, so the two stay consistent with each
 * other.
 */
#include "game/app/CharacterComparer.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "game/app/StringComparer.h"
#include "game/app/Utf8.h"

namespace brelmoss {

CharacterComparer::CharacterComparer(std::shared_ptr<const IStringComparer> stringComparer) {
  if (!stringComparer) throw std::invalid_argument("stringComparer");
  // Another CharacterComparer offers both interfaces even when it holds one comparer. Taking over
  // its members avoids a chain of wrappers and keeps the missing kind recognisable as null.
  if (auto both = std::dynamic_pointer_cast<const CharacterComparer>(stringComparer)) {
    _charComparer = both->_charComparer;
    _stringComparer = both->_stringComparer;
    return;
  }
  // Null when the source compares only texts. The cast must come before the move, which empties
  // stringComparer.
  _charComparer = std::dynamic_pointer_cast<const ICharComparer>(stringComparer);
  _stringComparer = std::move(stringComparer);
}

CharacterComparer::CharacterComparer(std::shared_ptr<const ICharComparer> charComparer) {
  if (!charComparer) throw std::invalid_argument("charComparer");
  if (auto both = std::dynamic_pointer_cast<const CharacterComparer>(charComparer)) {
    _charComparer = both->_charComparer;
    _stringComparer = both->_stringComparer;
    return;
  }
  _stringComparer = std::dynamic_pointer_cast<const IStringComparer>(charComparer);
  _charComparer = std::move(charComparer);
}

// A CharacterComparer converts to either interface, so the cast picks the text constructor, which
// then copies both members.
CharacterComparer::CharacterComparer(const std::shared_ptr<const CharacterComparer>& comparer)
    : CharacterComparer(std::static_pointer_cast<const IStringComparer>(comparer)) {}

const std::shared_ptr<const CharacterComparer>& CharacterComparer::Ordinal() {
  // Created on first use and shared by all later callers; C++ makes this initialisation
  // thread-safe.
  static const auto comparer = std::make_shared<const CharacterComparer>(StringComparer::Ordinal());
  return comparer;
}

const std::shared_ptr<const CharacterComparer>& CharacterComparer::OrdinalIgnoreCase() {
  static const auto comparer = std::make_shared<const CharacterComparer>(StringComparer::OrdinalIgnoreCase());
  return comparer;
}

const std::shared_ptr<const CharacterComparer>& CharacterComparer::CurrentCulture() {
  static const auto comparer = std::make_shared<const CharacterComparer>(StringComparer::CurrentCulture());
  return comparer;
}

const std::shared_ptr<const CharacterComparer>& CharacterComparer::CurrentCultureIgnoreCase() {
  static const auto comparer = std::make_shared<const CharacterComparer>(StringComparer::CurrentCultureIgnoreCase());
  return comparer;
}

const std::shared_ptr<const CharacterComparer>& CharacterComparer::InvariantCulture() {
  static const auto comparer = std::make_shared<const CharacterComparer>(StringComparer::InvariantCulture());
  return comparer;
}

const std::shared_ptr<const CharacterComparer>& CharacterComparer::InvariantCultureIgnoreCase() {
  static const auto comparer = std::make_shared<const CharacterComparer>(StringComparer::InvariantCultureIgnoreCase());
  return comparer;
}

bool CharacterComparer::Equals(char32_t x, char32_t y) const {
  if (_charComparer) return _charComparer->Equals(x, y);
  return _stringComparer->Equals(Utf8::Encode(x), Utf8::Encode(y));
}

int CharacterComparer::GetHashCode(char32_t value) const {
  if (_charComparer) return _charComparer->GetHashCode(value);
  return _stringComparer->GetHashCode(Utf8::Encode(value));
}

bool CharacterComparer::Equals(std::string_view x, std::string_view y) const {
  if (_stringComparer) return _stringComparer->Equals(x, y);
  // The very same bytes count as equal without decoding or asking the character comparer.
  if (x.data() == y.data() && x.size() == y.size()) return true;
  std::u32string a = Utf8::Decode(x);
  std::u32string b = Utf8::Decode(y);
  // Lengths are compared in characters, not bytes, since characters that the comparer treats as
  // equal may differ in encoded length.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!_charComparer->Equals(a[i], b[i])) return false;
  }
  return true;
}

int CharacterComparer::GetHashCode(std::string_view value) const {
  if (_stringComparer) return _stringComparer->GetHashCode(value);
  std::u32string characters = Utf8::Decode(value);
  // Also keeps characters[0] below valid. The empty text shares its hash with a text of one
  // U+0000, yet Equals tells them apart by length.
  if (characters.empty()) return _charComparer->GetHashCode(U'\0');
  auto hash = static_cast<std::uint32_t>(_charComparer->GetHashCode(characters[0]));
  for (std::size_t i = 1; i < characters.size(); ++i) {
    // Unsigned arithmetic makes the overflow wrap, where a signed one would be undefined.
    // Character hashes 97 and 98 give 97 * 397 = 38509, then 38509 ^ 98 = 38415.
    hash = static_cast<std::uint32_t>(_charComparer->GetHashCode(characters[i])) ^ (hash * 397u);
  }
  return static_cast<int>(hash);
}

}  // namespace brelmoss
