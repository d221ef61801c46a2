#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The device's identity for device authentication: made once, then kept in the file
// DEVICE_ID_FILE of `folder` (the persistent data folder), with a second copy in
// DEVICE_ID_COPY_FILE, and read back at every start. The id names the player's account, so a file
// that no longer holds a valid id is logged and the copy taken instead; a new id (and with it a new
// account) is made only when neither holds one, and the log says so. Empty, with a logged error,
// when no id can be stored.
std::optional<std::string> LoadOrCreateDeviceId(const std::string& folder);

// What the backends accept: 10 to 128 visible ASCII characters (no blanks).
bool IsValidDeviceId(std::string_view id);

inline constexpr const char* DEVICE_ID_FILE = "device_id";
inline constexpr const char* DEVICE_ID_COPY_FILE = "device_id.copy";

}  // namespace platform
