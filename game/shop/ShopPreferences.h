#pragma once

#include <cstdint>
#include <string>

#include "platform/device/DeviceClock.h"

namespace brelmoss {

// The new shop's local preferences. Its two times are device-clock dates in the stored form of
// DateTimeBinary, so changing the device's clock moves the free chest's and the welcome bundle's
// timers.
namespace ShopPreferences {

// When the free chest was last opened; default "0", the earliest date.
inline constexpr const char* LastFreeChestOpen = "LAST_FREE_CHEST_OPEN";
// When the welcome bundle was first displayed; set when first needed.
inline constexpr const char* WelcomePackStartTime = "WELCOMEPACK_START_TIME";
// 1 once the welcome bundle was bought; default 0.
inline constexpr const char* WelcomePackBought = "WELCOMEPACK_BOUGHT";

// The date stored under `key` ("0" when there is none). A text that is no date, or names one past
// year 9999, reads as "0" too, with a warning, so a damaged preference never blocks a timer.
std::string StoredDate(const char* key);
// Whole seconds from a date returned by StoredDate to `now` on the device clock.
std::int64_t SecondsSince(const std::string& storedDate, const platform::DeviceTime& now);
// Stores `now` under `key`.
void StoreDate(const char* key, const platform::DeviceTime& now);

}  // namespace ShopPreferences
}  // namespace brelmoss
