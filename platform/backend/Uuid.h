#pragma once

#include <string>

namespace platform {

// A random identifier in the usual 8-4-4-4-12 hexadecimal form (version 4), for device and user ids.
std::string GenerateUuid();

}  // namespace platform
