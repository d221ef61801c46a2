#pragma once

// Flat drawing in screen pixels from the bottom-left, over whatever is drawn already: filled
// rectangles and lines of text. The overlays and the banner are made of it.

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/window/FontAtlas.h"
#include "engine/window/GpuTextureCache.h"
#include "engine/window/VertexBatch.h"

namespace engine {

class ScreenPainter {
 public:
  ScreenPainter(VertexBatch& batch, GpuTextureCache& textures, const FontAtlas& font);

  // Starts painting on a screen of this size: blending on, no depth test.
  void Begin(int width, int height);
  void Fill(const Rect& rect, const Color& color);
  // Text (rich-text tags allowed) of `size` pixels, centred in `rect` along y and placed along x
  // by `alignment` (0 left, 0.5 centred, 1 right).
  void Text(std::string_view text, const Rect& rect, float size, const Color& color, float alignment);
  // Draws what was painted.
  void End();

 private:
  VertexBatch& _batch;
  GpuTextureCache& _textures;
  const FontAtlas& _font;
};

}  // namespace engine
