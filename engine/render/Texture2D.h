#pragma once

// A picture in memory: width × height pixels of 8-bit RGBA, addressed from the bottom-left corner,
// so pixel (0, 0) is bottom-left and GetPixels lists rows from the bottom row up. Colours go in and
// come out as float Colors; each channel is stored as the nearest byte after clamping to 0..1.
// Changes are visible to GetPixel at once; Apply tells the window that the picture changed (it
// re-uploads a texture whose updateCount moved). Copying a texture copies its pixels and gives the
// copy an identity of its own.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
// How coordinates outside the picture map inside it, for GetPixel, SetPixel and drawing.
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

class Texture2D {
 public:
  // An empty texture, 0 × 0.
  Texture2D();
  // width × height pixels of transparent black; a negative size counts as 0.
  Texture2D(int width, int height);
  Texture2D(const Texture2D& other);
  Texture2D& operator=(const Texture2D& other);

  // Decodes a PNG (or another format stb_image reads) from the file; nullptr, with an error line,
  // when the file is missing or cannot be decoded.
  static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path);

  int width() const { return _width; }
  int height() const { return _height; }
  bool isEmpty() const { return _width == 0 || _height == 0; }
  // Unique among the textures of this run; the window keys its uploads on it.
  int GetInstanceID() const { return _instanceId; }
  // Moves on every Apply and LoadImage.
  unsigned updateCount() const { return _updateCount; }

  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;

  // Coordinates outside the picture follow wrapMode. An empty texture reads as transparent black
  // and ignores writes.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  // Every pixel, row by row from the bottom row up.
  std::vector<Color> GetPixels() const;
  // A block inside the picture, row by row from its bottom row up. A block that does not fit logs
  // an error and gives nothing.
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  // `colors` must hold width × height values (a block's, for the block form), in GetPixels order;
  // otherwise an error is logged and nothing changes.
  void SetPixels(const std::vector<Color>& colors);
  void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
  // The stored bytes, row by row from the bottom row up, for the window and the encoder.
  std::span<const Color32> GetPixels32() const { return _pixels; }

  void Apply() { ++_updateCount; }
  // Changes the size; the pixels become transparent black.
  void Reinitialize(int width, int height);

  // The picture as PNG bytes (the PNG's top row is the texture's top row); empty for an empty
  // texture.
  std::vector<std::uint8_t> EncodeToPNG() const;
  // Replaces size and pixels with the decoded picture and applies them. On failure logs an error,
  // leaves the texture as it was and returns false.
  bool LoadImage(std::span<const std::uint8_t> encoded);

 private:
  // Where (x, y) lands inside the picture under wrapMode.
  int WrapIndex(int x, int y) const;
  bool BlockFits(int x, int y, int blockWidth, int blockHeight, const char* method) const;

  int _width = 0;
  int _height = 0;
  std::vector<Color32> _pixels;
  int _instanceId;
  unsigned _updateCount = 0;
};

}  // namespace engine
