/*
 * Stores a picture as rows of bytes from the bottom up and moves it between files, colours and PNG
 * data. Single-pixel access wraps its coordinates, while block access rejects what does not fit.
 * Loading runs from LoadFromFile through LoadImage to Reinitialize, which sets the size before the
 * rows are copied in. SetPixel and SetPixels leave the update count alone, so a caller follows
 * them with Apply.
 */
#include "engine/render/Texture2D.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/io/Files.h"

namespace engine {

// The pixels go to and from stb as plain RGBA bytes.
static_assert(sizeof(Color32) == 4);

namespace {

// Counts up from 1; each constructor takes a fresh number, so a copy never shares its source's.
int NextInstanceId() {
  static int next = 0;
  return ++next;
}

// Maps one coordinate into 0..size-1. The size must be above 0, since the remainder and the clamp
// have no meaning otherwise; GetPixel and SetPixel return early on an empty texture for this
// reason.
int WrapAxis(int v, int size, TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Repeat:
      // The remainder of a negative number is negative or zero in C++, hence the added size: with
      // size 4, -1 gives -1, then 3.
      return ((v % size) + size) % size;
    case TextureWrapMode::Clamp:
      return std::clamp(v, 0, size - 1);
    case TextureWrapMode::Mirror: {
      // One period is the picture followed by its mirror image. With size 4, 4 maps to 3 and 7 to
      // 0, while -1 becomes 7 and so also 0.
      int m = ((v % (2 * size)) + 2 * size) % (2 * size);
      return m < size ? m : 2 * size - 1 - m;
    }
    case TextureWrapMode::MirrorOnce:
      // Reflects once about the lower edge, then holds the last pixel: with size 4, -1 gives 0, -4
      // gives 3, and both -5 and 4 give 3.
      return std::clamp(v < 0 ? -v - 1 : v, 0, size - 1);
  }
  return 0;
}

// The encoder's write callback: `context` is the vector passed alongside it, and appending keeps
// the output whole however many pieces arrive.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Texture2D::Texture2D() : _instanceId(NextInstanceId()) {}

Texture2D::Texture2D(int width, int height) : _instanceId(NextInstanceId()) { Reinitialize(width, height); }

Texture2D::Texture2D(const Texture2D& other)
    : name(other.name),
      filterMode(other.filterMode),
      wrapMode(other.wrapMode),
      _width(other._width),
      _height(other._height),
      _pixels(other._pixels),
      _instanceId(NextInstanceId()) {}

Texture2D& Texture2D::operator=(const Texture2D& other) {
  if (this == &other) return *this;
  name = other.name;
  filterMode = other.filterMode;
  wrapMode = other.wrapMode;
  _width = other._width;
  _height = other._height;
  _pixels = other._pixels;
  // The instance id stays, so the moved count is what shows that this texture's picture changed.
  ++_updateCount;
  return *this;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path) {
  std::optional<std::vector<std::uint8_t>> bytes = Files::ReadBytes(path);
  if (!bytes) {
    Debug::LogError("Texture2D: no picture at \"" + path + "\"");
    return nullptr;
  }
  auto texture = std::make_shared<Texture2D>();
  // LoadImage logs why decoding failed; the line below adds the path, which LoadImage does not
  // know.
  if (!texture->LoadImage(*bytes)) {
    Debug::LogError("Texture2D: cannot load \"" + path + "\"");
    return nullptr;
  }
  return texture;
}

int Texture2D::WrapIndex(int x, int y) const {
  return WrapAxis(y, _height, wrapMode) * _width + WrapAxis(x, _width, wrapMode);
}

Color Texture2D::GetPixel(int x, int y) const {
  if (isEmpty()) return Color::clear;
  return _pixels[WrapIndex(x, y)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  if (isEmpty()) return;
  _pixels[WrapIndex(x, y)] = color;
}

std::vector<Color> Texture2D::GetPixels() const { return {_pixels.begin(), _pixels.end()}; }

// Blocks are not wrapped. A block may touch the far edges, and one of zero width or height passes
// too; `method` only names the caller in the message.
bool Texture2D::BlockFits(int x, int y, int blockWidth, int blockHeight, const char* method) const {
  if (x >= 0 && y >= 0 && blockWidth >= 0 && blockHeight >= 0 && x + blockWidth <= _width &&
      y + blockHeight <= _height) {
    return true;
  }
  Debug::LogError(std::string("Texture2D.") + method + ": the block (" + std::to_string(x) + ", " + std::to_string(y) +
                  ", " + std::to_string(blockWidth) + " x " + std::to_string(blockHeight) + ") is outside the " +
                  std::to_string(_width) + " x " + std::to_string(_height) + " picture");
  return false;
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
  if (!BlockFits(x, y, blockWidth, blockHeight, "GetPixels")) return {};
  std::vector<Color> block;
  block.reserve(static_cast<std::size_t>(blockWidth) * blockHeight);
  for (int row = y; row < y + blockHeight; ++row) {
    for (int column = x; column < x + blockWidth; ++column) block.push_back(_pixels[row * _width + column]);
  }
  return block;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) { SetPixels(0, 0, _width, _height, colors); }

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors) {
  if (!BlockFits(x, y, blockWidth, blockHeight, "SetPixels")) return;
  // The copy below advances through `colors` without checking for its end, so the count must match
  // exactly.
  if (colors.size() != static_cast<std::size_t>(blockWidth) * blockHeight) {
    Debug::LogError("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours given for " +
                    std::to_string(blockWidth) + " x " + std::to_string(blockHeight) + " pixels");
    return;
  }
  auto color = colors.begin();
  for (int row = y; row < y + blockHeight; ++row) {
    for (int column = x; column < x + blockWidth; ++column) _pixels[row * _width + column] = *color++;
  }
}

void Texture2D::Reinitialize(int width, int height) {
  _width = std::max(width, 0);
  _height = std::max(height, 0);
  // If either side is 0 both become 0, so 5 x 0 is stored as 0 x 0.
  if (_width == 0 || _height == 0) _width = _height = 0;
  _pixels.assign(static_cast<std::size_t>(_width) * _height, Color32{});
  ++_updateCount;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
  if (isEmpty()) return {};
  // PNG rows run from the top down; ours from the bottom up. Writing from the last row with a
  // negative stride turns the picture the right way up without a copy.
  const int stride = _width * 4;
  const auto* lastRow = reinterpret_cast<const std::uint8_t*>(_pixels.data() + (_height - 1) * _width);
  std::vector<std::uint8_t> png;
  if (!stbi_write_png_to_func(AppendBytes, &png, _width, _height, 4, lastRow, -stride)) {
    Debug::LogError("Texture2D.EncodeToPNG: the encoder failed");
    return {};
  }
  return png;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> encoded) {
  // The decoder takes the length as an int, so a larger size would not survive the cast below.
  if (encoded.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    Debug::LogError("Texture2D.LoadImage: the picture is too large");
    return false;
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 asks for RGBA whatever the file holds, which is why rows below are width * 4
  // bytes; `channels` only receives the file's own count.
  stbi_uc* decoded =
      stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &width, &height, &channels, 4);
  if (!decoded) {
    const char* reason = stbi_failure_reason();
    Debug::LogError(std::string("Texture2D.LoadImage: cannot decode the picture: ") +
                    (reason ? reason : "unknown format"));
    return false;
  }
  // Reached only after decoding succeeds, so a failure leaves the old picture in place. It also
  // moves the update count, so no Apply is needed.
  Reinitialize(width, height);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  for (int row = 0; row < height; ++row) {
    // Decoded rows run from the top down, so they are copied in reverse: with height 3, row 0
    // takes decoded row 2.
    std::copy_n(decoded + (height - 1 - row) * rowBytes, rowBytes,
                reinterpret_cast<std::uint8_t*>(_pixels.data() + static_cast<std::size_t>(row) * width));
  }
  stbi_image_free(decoded);
  return true;
}

}  // namespace engine
