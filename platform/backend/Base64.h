#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Standard base64 with padding (HTTP basic authentication).
std::string Base64Encode(std::string_view bytes);
// The URL-safe alphabet, padding optional (the parts of a JSON web token); empty on a stray character.
std::optional<std::string> Base64UrlDecode(std::string_view text);

}  // namespace platform
