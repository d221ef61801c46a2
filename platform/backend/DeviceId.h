#pragma once

#include <optional>
#include <string>

namespace platform {

// The device's identity for device authentication: made once, then kept in the file
// DEVICE_ID_FILE of `folder` (the persistent data folder) and read back at every start.
// Empty, with a logged error, when the folder holds no usable id and a new one cannot be stored.
std::optional<std::string> LoadOrCreateDeviceId(const std::string& folder);

inline constexpr const char* DEVICE_ID_FILE = "device_id";

}  // namespace platform
