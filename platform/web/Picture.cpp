/*
 * Decodes an image held in memory through stb_image and copies its pixels into a Picture, which
 * then owns them.
 */
#include "platform/web/Picture.h"

#include <limits>

#include <stb/stb_image.h>

namespace platform {

std::optional<Picture> DecodePicture(std::span<const std::uint8_t> encoded, std::string* error) {
  auto fail = [error](const std::string& reason) -> std::optional<Picture> {
    if (error) *error = "Cannot decode picture: " + reason;
    return std::nullopt;
  };
  // stb_image takes the length as an int, so a larger span is refused before the cast.
  if (encoded.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return fail("too large");
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* pixels =
      stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &width, &height, &channels, 4);
  if (!pixels) {
    const char* reason = stbi_failure_reason();
    return fail(reason ? reason : "unknown format");
  }
  Picture picture;
  picture.width = width;
  picture.height = height;
  // The call asked for 4 channels, so the size ignores `channels`: 2 by 3 pixels make 24 bytes.
  picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return picture;
}

}  // namespace platform
