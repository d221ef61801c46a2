/*
 * Decodes both texts to code points, pairs off equal characters that stand close enough together,
 * counts the pairs that are out of order and combines the counts into the Jaro weight. Weights
 * above the threshold then gain a bonus for a shared beginning.
 */
#include "game/app/JaroWinklerDistance.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/app/Utf8.h"

namespace brelmoss::JaroWinklerDistance {

double Proximity(std::string_view text1, std::string_view text2, const ICharComparer* comparer) {
  const std::u32string a = Utf8::Decode(text1);
  const std::u32string b = Utf8::Decode(text2);
  auto same = [comparer](char32_t x, char32_t y) { return comparer ? comparer->Equals(x, y) : x == y; };
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  if (n == 0) return m == 0 ? 1.0 : 0.0;

  // How many places apart two characters may stand and still match: lengths 6 and 6 give 2. The
  // outer max keeps very short texts from a negative range.
  const int range = std::max(0, std::max(n, m) / 2 - 1);
  std::vector<bool> matched1(n, false);
  std::vector<bool> matched2(m, false);
  int common = 0;
  for (int i = 0; i < n; ++i) {
    const int end = std::min(i + range + 1, m);
    for (int j = std::max(0, i - range); j < end; ++j) {
      if (matched2[j] || !same(a[i], b[j])) continue;
      matched1[i] = matched2[j] = true;
      ++common;
      break;
    }
  }
  // Also catches an empty second text, and keeps the denominator below from being zero.
  if (common == 0) return 0.0;

  // The matched characters of each text, in order, paired off.
  int halfTransposed = 0;
  for (int i = 0, j = 0; i < n; ++i) {
    // Both sides hold equally many matched characters, so the search for the next one in b cannot
    // run past its end.
    if (!matched1[i]) continue;
    while (!matched2[j]) ++j;
    if (!same(a[i], b[j])) ++halfTransposed;
    ++j;
  }
  const int transposed = halfTransposed / 2;

  // (c/n + c/m + (c-t)/c) / 3 as one division of exact integers: summing three rounded quotients
  // would put a weight of exactly 0.7 one step above the threshold.
  const long long c = common;
  const long long numerator = c * c * m + c * c * n + (c - transposed) * n * m;
  const long long denominator = 3LL * n * m * c;
  const double weight = static_cast<double>(numerator) / static_cast<double>(denominator);
  if (weight <= WeightThreshold) return weight;

  const int longest = std::min({NumChars, n, m});
  int prefix = 0;
  while (prefix < longest && same(a[prefix], b[prefix])) ++prefix;
  if (prefix == 0) return weight;
  // "MARTHA" against "MARHTA": 6 common, 1 transposed, weight 612 / 648 = 0.944; the prefix of 3
  // lifts it to 0.961.
  return weight + 0.1 * prefix * (1.0 - weight);
}

double Distance(std::string_view text1, std::string_view text2, const ICharComparer* comparer) {
  return 1.0 - Proximity(text1, text2, comparer);
}

}  // namespace brelmoss::JaroWinklerDistance
