#pragma once

#include <string_view>

#include "game/app/IEqualityComparer.h"

// How alike two texts are, by the Jaro-Winkler measure over their characters (code points).
namespace brelmoss::JaroWinklerDistance {

// At or below this Jaro weight the common prefix earns no bonus.
inline constexpr double WeightThreshold = 0.7;
// The longest common prefix that earns a bonus.
inline constexpr int NumChars = 4;

// In [0, 1]: 1 for equal texts (two empty texts included), 0 when one is empty or they share no
// character within the search range. Without a comparer characters match by code point.
double Proximity(std::string_view text1, std::string_view text2, const ICharComparer* comparer = nullptr);
// 1 - Proximity.
double Distance(std::string_view text1, std::string_view text2, const ICharComparer* comparer = nullptr);

}  // namespace brelmoss::JaroWinklerDistance
