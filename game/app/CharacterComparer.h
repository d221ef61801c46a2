#pragma once

#include <memory>
#include <string_view>

#include "game/app/IEqualityComparer.h"

namespace brelmoss {

// One comparer for characters and texts alike, built from either kind. What the source does not
// compare is derived: characters as one-character texts, or texts character by character.
class CharacterComparer final : public ICharComparer, public IStringComparer {
 public:
  // The text comparer also serves for characters when it compares them too. Null throws
  // std::invalid_argument("stringComparer").
  explicit CharacterComparer(std::shared_ptr<const IStringComparer> stringComparer);
  // The mirror image. Null throws std::invalid_argument("charComparer").
  explicit CharacterComparer(std::shared_ptr<const ICharComparer> charComparer);
  // Takes over both comparers of another. Null throws std::invalid_argument("stringComparer").
  explicit CharacterComparer(const std::shared_ptr<const CharacterComparer>& comparer);

  // Built on the text comparers of StringComparer, so they compare characters as one-character
  // texts.
  static const std::shared_ptr<const CharacterComparer>& Ordinal();
  static const std::shared_ptr<const CharacterComparer>& OrdinalIgnoreCase();
  static const std::shared_ptr<const CharacterComparer>& CurrentCulture();
  static const std::shared_ptr<const CharacterComparer>& CurrentCultureIgnoreCase();
  static const std::shared_ptr<const CharacterComparer>& InvariantCulture();
  static const std::shared_ptr<const CharacterComparer>& InvariantCultureIgnoreCase();

  bool Equals(char32_t x, char32_t y) const override;
  int GetHashCode(char32_t value) const override;
  bool Equals(std::string_view x, std::string_view y) const override;
  // Without a text comparer: h = hash of the first character, then h = hash(next) ^ (h * 397)
  // with 32-bit wrap-around; the empty text hashes as the character U+0000.
  int GetHashCode(std::string_view value) const override;

 private:
  std::shared_ptr<const ICharComparer> _charComparer;
  std::shared_ptr<const IStringComparer> _stringComparer;
};

}  // namespace brelmoss
