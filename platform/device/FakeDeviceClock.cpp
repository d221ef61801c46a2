/*
 * Installs itself as the DeviceClock source on construction and restores the system clock on
 * destruction.
 */
#include "platform/device/FakeDeviceClock.h"

namespace platform {

FakeDeviceClock::FakeDeviceClock(std::int64_t unixSeconds, int utcOffsetSeconds)
    : _unixSeconds(unixSeconds), _utcOffsetSeconds(utcOffsetSeconds) {
  // The source keeps this object's address and reads its fields on each call, so later changes
  // show at once.
  DeviceClock::SetSource([this] { return DeviceTime::FromUnixSeconds(_unixSeconds, _utcOffsetSeconds); });
}

FakeDeviceClock::~FakeDeviceClock() { DeviceClock::SetSource(nullptr); }

}  // namespace platform
