#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// A moment on the device's clock: Unix seconds and the local calendar date and time of day.
struct DeviceTime {
  std::int64_t unixSeconds = 0;
  int utcOffsetSeconds = 0;  // local time minus UTC
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;

  // The moment `unixSeconds` in a zone `utcOffsetSeconds` ahead of UTC.
  static DeviceTime FromUnixSeconds(std::int64_t unixSeconds, int utcOffsetSeconds);
};

// The device's local clock, which the player can change. Tests replace it with a FakeDeviceClock.
class DeviceClock {
 public:
  static DeviceTime Now();

  // Replaces the system clock; an empty function restores it.
  static void SetSource(std::function<DeviceTime()> source);
};

}  // namespace platform
