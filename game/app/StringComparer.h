#pragma once

#include <locale>
#include <memory>
#include <string_view>

#include "game/app/IEqualityComparer.h"

namespace brelmoss {

// The standard text comparers. They compare whole texts only (they are no character comparers).
class StringComparer : public IStringComparer {
 public:
  // Code point by code point.
  static const std::shared_ptr<const StringComparer>& Ordinal();
  // Code point by code point after each is upper-cased by the language-neutral rules.
  static const std::shared_ptr<const StringComparer>& OrdinalIgnoreCase();
  // The collation rules of the device's language (the environment's locale), with and without
  // letter case.
  static const std::shared_ptr<const StringComparer>& CurrentCulture();
  static const std::shared_ptr<const StringComparer>& CurrentCultureIgnoreCase();
  // The language-neutral collation rules, with and without letter case.
  static const std::shared_ptr<const StringComparer>& InvariantCulture();
  static const std::shared_ptr<const StringComparer>& InvariantCultureIgnoreCase();

  // The collation rules of `locale` (its collate facet; its letter case when ignoring case). Texts
  // that collate alike hash alike, whatever characters they are written with.
  static std::shared_ptr<const StringComparer> Create(const std::locale& locale, bool ignoreCase);
};

}  // namespace brelmoss
