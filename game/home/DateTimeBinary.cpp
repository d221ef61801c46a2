/*
 * Both directions work in ticks counted from year 1, so the reader and the writer share one epoch
 * offset, mask and kind bit.
 */
#include "game/home/DateTimeBinary.h"

#include <charconv>

namespace brelmoss::DateTimeBinary {
namespace {

constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
// The last tick of 9999-12-31, the latest date the stored form can name.
constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
constexpr std::uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr std::uint64_t LocalKind = 0x8000'0000'0000'0000ull;

}  // namespace

std::optional<std::int64_t> SecondsSince(std::string_view text, const platform::DeviceTime& now) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "", "12a" and " 5" all yield nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;

  const auto bits = static_cast<std::uint64_t>(value);
  const auto storedTicks = static_cast<std::int64_t>(bits & TicksMask);
  if (storedTicks > MaxTicks) return std::nullopt;
  // Local dates hold UTC ticks and compare with plain Unix time; for the others, now is shifted to
  // wall-clock time, 7200 seconds later at UTC+2.
  const std::int64_t nowSeconds = (bits & LocalKind) ? now.unixSeconds : now.unixSeconds + now.utcOffsetSeconds;
  const std::int64_t nowTicks = nowSeconds * TicksPerSecond + UnixEpochTicks;
  // Division truncates toward zero, so a date half a second ahead gives 0.
  return (nowTicks - storedTicks) / TicksPerSecond;
}

std::string LocalText(const platform::DeviceTime& now) {
  const auto ticks = static_cast<std::uint64_t>(now.unixSeconds * TicksPerSecond + UnixEpochTicks);
  return std::to_string(static_cast<std::int64_t>((ticks & TicksMask) | LocalKind));
}

}  // namespace brelmoss::DateTimeBinary
