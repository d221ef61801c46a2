#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/DeviceClock.h"

namespace brelmoss {

// Dates kept in local preferences as the decimal text of a signed 64-bit date value: 100-ns ticks
// since the start of year 1 in the low 62 bits, the two high bits the date's kind. A local time
// (highest bit set, so the text is negative) holds its UTC ticks; a date of no kind or of UTC kind
// holds wall-clock ticks, read against the device's local time as the shop's clock did. "0" is the
// earliest possible date.
namespace DateTimeBinary {

// Whole seconds from the stored date to `now`, negative for a date ahead of it; nothing when the
// text is not a 64-bit decimal number or its ticks lie past the last day of year 9999.
std::optional<std::int64_t> SecondsSince(std::string_view text, const platform::DeviceTime& now);

// `now` as a local time in the stored form.
std::string LocalText(const platform::DeviceTime& now);

}  // namespace DateTimeBinary
}  // namespace brelmoss
