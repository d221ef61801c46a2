#pragma once

// The game's font: DejaVu Sans baked by stb_truetype into one texture, white with the glyphs'
// coverage in alpha, so text is drawn as tinted quads of it. Metrics are in ems (multiples of the
// font size), y up from the baseline.

#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

class FontAtlas {
 public:
  static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  struct Glyph {
    // The glyph's box from the pen on the baseline, in ems, y up.
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    // Its place in the texture; v counts up from the bottom row.
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 0.0f;
    float v1 = 0.0f;
    // How far the pen moves on, in ems.
    float advance = 0.0f;
  };

  // Bakes the Latin characters of the font file. A file that is missing or cannot be read logs an
  // error and leaves the atlas without glyphs: text then draws nothing.
  explicit FontAtlas(const std::string& path = DefaultFontPath);

  // The glyph of a character; a character the atlas lacks shows as '?'. nullptr without glyphs.
  const Glyph* Find(char32_t codepoint) const;
  bool isEmpty() const { return _glyphs.empty(); }
  // Above and below the baseline (descent is negative), and from one baseline to the next.
  float ascent() const { return _ascent; }
  float descent() const { return _descent; }
  float lineHeight() const { return _lineHeight; }
  const std::shared_ptr<Texture2D>& texture() const { return _texture; }

 private:
  bool Bake(const std::string& path);

  std::map<char32_t, Glyph> _glyphs;
  float _ascent = 0.8f;
  float _descent = -0.2f;
  float _lineHeight = 1.2f;
  std::shared_ptr<Texture2D> _texture;
};

}  // namespace engine
