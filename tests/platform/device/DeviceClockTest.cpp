/*
 * Checks how a Unix time and a UTC offset become calendar parts, and which clock DeviceClock::Now
 * reads. A FakeDeviceClock takes over Now for as long as the object lives, so its test works with
 * an inner scope. The last test switches the process to another time zone and puts the old one
 * back before it checks the result.
 */
#include "platform/device/DeviceClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/device/FakeDeviceClock.h"

namespace {

using platform::DeviceClock;
using platform::DeviceTime;
using platform::FakeDeviceClock;

TEST(DeviceTime, LocalPartsFollowTheUtcOffset) {
  struct Case {
    std::int64_t unixSeconds;
    int offset;
    int year, month, day, hour, minute, second;
  };
  // At +7200 the UTC time 22:13:20 passes midnight and becomes 00:13:20 on the 15th. The row for
  // -1 needs division that rounds down, since truncation would leave it on 1 January 1970.
  const Case cases[] = {
      {0, 0, 1970, 1, 1, 0, 0, 0},
      {1'700'000'000, 0, 2023, 11, 14, 22, 13, 20},
      {1'700'000'000, 3600, 2023, 11, 14, 23, 13, 20},
      {1'700'000'000, 7200, 2023, 11, 15, 0, 13, 20},
      {1'700'000'000, -5 * 3600, 2023, 11, 14, 17, 13, 20},
      {951'782'400, 0, 2000, 2, 29, 0, 0, 0},
      {-1, 0, 1969, 12, 31, 23, 59, 59},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.unixSeconds) + " at " + std::to_string(c.offset));
    DeviceTime time = DeviceTime::FromUnixSeconds(c.unixSeconds, c.offset);
    EXPECT_EQ(time.unixSeconds, c.unixSeconds);
    EXPECT_EQ(time.utcOffsetSeconds, c.offset);
    EXPECT_EQ(time.year, c.year);
    EXPECT_EQ(time.month, c.month);
    EXPECT_EQ(time.day, c.day);
    EXPECT_EQ(time.hour, c.hour);
    EXPECT_EQ(time.minute, c.minute);
    EXPECT_EQ(time.second, c.second);
  }
}

TEST(DeviceClock, FakeClockReplacesTheDeviceClockWhileItLives) {
  {
    FakeDeviceClock clock(1'700'000'000, 3600);
    EXPECT_EQ(DeviceClock::Now().unixSeconds, 1'700'000'000);
    EXPECT_EQ(DeviceClock::Now().hour, 23);

    // 14'401 seconds are 4:00:01, which takes the local time from 23:13:20 to 03:13:21 on the next
    // day.
    clock.Advance(14'401);
    EXPECT_EQ(DeviceClock::Now().unixSeconds, 1'700'014'401);
    EXPECT_EQ(DeviceClock::Now().day, 15);

    // The player moves the device clock back an hour.
    clock.Set(1'699'996'400);
    // The time just set is 21:13:20 UTC, so with no offset the local hour is 21.
    clock.SetUtcOffset(0);
    EXPECT_EQ(DeviceClock::Now().hour, 21);
  }
  EXPECT_GT(DeviceClock::Now().unixSeconds, 1'600'000'000);
}

TEST(DeviceClock, SystemClockReportsTheLocalZone) {
  std::optional<std::string> savedZone;
  if (const char* zone = std::getenv("TZ")) savedZone = zone;
  setenv("TZ", "XYZ-3", 1);  // three hours east of UTC, no summer time
  tzset();

  DeviceTime now = DeviceClock::Now();

  // The zone goes back before the expectations, so a failing one cannot leave later tests in the
  // wrong zone.
  if (savedZone) {
    setenv("TZ", savedZone->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
  EXPECT_EQ(now.utcOffsetSeconds, 3 * 3600);
  // With 1'700'000'000 this gives (472222 + 3) % 24 = 1, three hours after 22 UTC.
  EXPECT_EQ(now.hour, (now.unixSeconds / 3600 + 3) % 24);
}

}  // namespace
