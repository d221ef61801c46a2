#pragma once

#include <string_view>

namespace brelmoss {

// Decides when two values count as equal, with a hash that agrees: equal values hash alike.
template <class T>
class IEqualityComparer {
 public:
  virtual ~IEqualityComparer() = default;
  virtual bool Equals(T x, T y) const = 0;
  virtual int GetHashCode(T value) const = 0;
};

// A character is one Unicode code point; a text is UTF-8.
using ICharComparer = IEqualityComparer<char32_t>;
using IStringComparer = IEqualityComparer<std::string_view>;

}  // namespace brelmoss
