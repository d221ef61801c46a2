#pragma once

#include <cstdint>

#include "platform/device/DeviceClock.h"

namespace platform {

// A settable device clock for tests: while it lives, DeviceClock::Now() reads it.
class FakeDeviceClock {
 public:
  explicit FakeDeviceClock(std::int64_t unixSeconds = 0, int utcOffsetSeconds = 0);
  ~FakeDeviceClock();
  FakeDeviceClock(const FakeDeviceClock&) = delete;
  FakeDeviceClock& operator=(const FakeDeviceClock&) = delete;

  void Set(std::int64_t unixSeconds) { _unixSeconds = unixSeconds; }
  void Advance(std::int64_t seconds) { _unixSeconds += seconds; }
  void SetUtcOffset(int utcOffsetSeconds) { _utcOffsetSeconds = utcOffsetSeconds; }

 private:
  std::int64_t _unixSeconds;
  int _utcOffsetSeconds;
};

}  // namespace platform
