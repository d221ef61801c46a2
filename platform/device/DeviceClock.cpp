/*
 * Answers the current time from a replaceable source, or from the system clock when none is set.
 * Both the system path and FakeDeviceClock build their result with FromUnixSeconds, so the
 * calendar fields are derived in the same way.
 */
#include "platform/device/DeviceClock.h"

#include <ctime>
#include <utility>

namespace platform {
namespace {

// A static inside a function is created on first use, so the source can be set even during static
// initialisation.
std::function<DeviceTime()>& Source() {
  static std::function<DeviceTime()> source;
  return source;
}

}  // namespace

DeviceTime DeviceTime::FromUnixSeconds(std::int64_t unixSeconds, int utcOffsetSeconds) {
  DeviceTime time;
  time.unixSeconds = unixSeconds;
  time.utcOffsetSeconds = utcOffsetSeconds;
  // The local parts are the UTC parts of the moment shifted by the offset.
  std::time_t shifted = static_cast<std::time_t>(unixSeconds + utcOffsetSeconds);
  std::tm parts{};
  // If the conversion fails, the calendar fields keep their defaults, while the seconds and offset
  // are already set.
  if (gmtime_r(&shifted, &parts)) {
    // The C library counts years from 1900 and months from 0, so 100 and 0 become 2000 and 1.
    time.year = parts.tm_year + 1900;
    time.month = parts.tm_mon + 1;
    time.day = parts.tm_mday;
    time.hour = parts.tm_hour;
    time.minute = parts.tm_min;
    time.second = parts.tm_sec;
  }
  return time;
}

DeviceTime DeviceClock::Now() {
  if (Source()) return Source()();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DeviceTime::FromUnixSeconds(now, static_cast<int>(local.tm_gmtoff));
}

void DeviceClock::SetSource(std::function<DeviceTime()> source) { Source() = std::move(source); }

}  // namespace platform
