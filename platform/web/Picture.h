#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Decoded pixels: 4 bytes (R, G, B, A) per pixel, rows from the top of the picture down.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Decodes PNG, JPEG and the other formats stb_image reads. On failure returns nothing and, when
// `error` is given, says why.
std::optional<Picture> DecodePicture(std::span<const std::uint8_t> encoded, std::string* error = nullptr);

}  // namespace platform
