#include "game/app/StringComparer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <locale>
#include <string>

namespace {

using brelmoss::StringComparer;

// Collation rules that pass over hyphens, as many languages' rules pass over punctuation: "co-op"
// and "coop" collate alike. The facet's own hash is left as the library has it, on the characters.
class HyphenBlindCollate final : public std::collate<wchar_t> {
 protected:
  int do_compare(const wchar_t* low1, const wchar_t* high1, const wchar_t* low2, const wchar_t* high2) const override {
    const string_type a = do_transform(low1, high1);
    const string_type b = do_transform(low2, high2);
    return a < b ? -1 : (b < a ? 1 : 0);
  }
  string_type do_transform(const wchar_t* low, const wchar_t* high) const override {
    string_type key(low, high);
    std::erase(key, L'-');
    return key;
  }
};

TEST(StringComparerTest, TextsThatCollateAlikeHashAlike) {
  const std::locale hyphenBlind(std::locale::classic(), new HyphenBlindCollate);
  for (bool ignoreCase : {false, true}) {
    SCOPED_TRACE(ignoreCase);
    const auto comparer = StringComparer::Create(hyphenBlind, ignoreCase);
    for (const auto& [x, y] : {std::pair{"co-op", "coop"}, std::pair{"-", ""}, std::pair{"a-b-c", "--abc"}}) {
      ASSERT_TRUE(comparer->Equals(x, y)) << x << " / " << y;
      EXPECT_EQ(comparer->GetHashCode(x), comparer->GetHashCode(y)) << x << " / " << y;
    }
    EXPECT_FALSE(comparer->Equals("coop", "co-ops"));
    EXPECT_EQ(comparer->Equals("CO-OP", "coop"), ignoreCase);
    if (ignoreCase) {
      EXPECT_EQ(comparer->GetHashCode("CO-OP"), comparer->GetHashCode("coop"));
    }
  }
}

}  // namespace
