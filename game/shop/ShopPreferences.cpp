/*
 * Keeps the shop's dates as text in the player preferences and turns them into elapsed seconds.
 * StoredDate tests a text with the same conversion that SecondsSince runs later, so what it
 * returns can be measured.
 */
#include "game/shop/ShopPreferences.h"

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "game/home/DateTimeBinary.h"

namespace brelmoss::ShopPreferences {
namespace {

constexpr const char* EarliestDate = "0";

}  // namespace

std::string StoredDate(const char* key) {
  std::string stored = engine::PlayerPrefs::GetString(key, EarliestDate);
  // Only whether a value comes back matters here; the seconds themselves are dropped.
  if (DateTimeBinary::SecondsSince(stored, platform::DeviceClock::Now())) return stored;
  engine::Debug::LogWarning(std::string(key) + " unreadable: " + stored + "; read as the earliest date");
  return EarliestDate;
}

std::int64_t SecondsSince(const std::string& storedDate, const platform::DeviceTime& now) {
  // StoredDate only hands out readable dates.
  return DateTimeBinary::SecondsSince(storedDate, now).value_or(0);
}

void StoreDate(const char* key, const platform::DeviceTime& now) {
  engine::PlayerPrefs::SetString(key, DateTimeBinary::LocalText(now));
}

}  // namespace brelmoss::ShopPreferences
