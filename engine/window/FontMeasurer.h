#pragma once

// While one lives, the UI measures its texts with the font they are drawn in, so layouts come out
// the same whether a run draws or not. It needs no GL context: the font is baked on the CPU.

#include "engine/window/FontAtlas.h"

namespace engine {

class FontMeasurer {
 public:
  // `font` must outlive the measurer.
  explicit FontMeasurer(const FontAtlas& font);
  ~FontMeasurer();
  FontMeasurer(const FontMeasurer&) = delete;
  FontMeasurer& operator=(const FontMeasurer&) = delete;
};

}  // namespace engine
