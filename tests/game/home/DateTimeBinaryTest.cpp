#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/home/DateTimeBinary.h"

namespace {

using brelmoss::DateTimeBinary::LocalText;
using brelmoss::DateTimeBinary::SecondsSince;
using platform::DeviceTime;

// 2027-01-15 08:00:00 UTC on a device two hours ahead of UTC.
const DeviceTime kNow = DeviceTime::FromUnixSeconds(1'800'000'000, 7200);

struct Case {
  const char* text;
  std::optional<std::int64_t> seconds;
};

TEST(DateTimeBinaryTest, StoredDatesReadAsSecondsBeforeNow) {
  const Case cases[] = {
      // Local times hold UTC ticks under the highest bit: the device's offset plays no part.
      {"-8584016068854775808", 0},
      {"-8584016212854775808", 14'400},
      {"-8584016212864775808", 14'401},
      // Dates without a kind, or of UTC kind, hold wall-clock ticks read against local time.
      {"639355968000000000", 7200},
      {"5251041986427387904", 7200},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"12x", std::nullopt},
      {"99999999999999999999", std::nullopt},
      // Ticks past the end of year 9999, of either kind.
      {"3155378976000000000", std::nullopt},
      {"-4611686018427387905", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SecondsSince(c.text, kNow), c.seconds) << '"' << c.text << '"';
}

TEST(DateTimeBinaryTest, TheEarliestDateIsLongAgoAndALaterDateIsAhead) {
  EXPECT_GT(SecondsSince("0", kNow).value(), std::int64_t{60'000'000'000});
  EXPECT_EQ(SecondsSince("-8584016068854775808", DeviceTime::FromUnixSeconds(1'799'999'000, 0)), -1000);
}

TEST(DateTimeBinaryTest, NowIsWrittenAsALocalTimeAndReadsBackAsNoTimeAgo) {
  EXPECT_EQ(LocalText(kNow), "-8584016068854775808");
  EXPECT_EQ(LocalText(DeviceTime::FromUnixSeconds(0, -3600)), "-8602016068854775808");
  const DeviceTime later = DeviceTime::FromUnixSeconds(1'800'014'400, 7200);
  EXPECT_EQ(SecondsSince(LocalText(kNow), later), 14'400);
}

}  // namespace
