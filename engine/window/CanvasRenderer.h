#pragma once

// Draws the canvases over the cameras' pictures, each canvas's graphics in its drawing order:
// images with their sprite, colour, fill, slices and tiles, raw images, and texts with their
// rich-text runs, in the colour Graphic::colorForDrawing gives (canvas-group alpha included). Masks
// clip as scissor rectangles. Canvases that map through a camera come first, then the overlays;
// within each, by sorting order (equal orders in the order they were enabled).

#include "engine/ui/Canvas.h"
#include "engine/window/FontAtlas.h"
#include "engine/window/GpuTextureCache.h"
#include "engine/window/VertexBatch.h"

namespace engine {

class Image;
class RawImage;
class Text;

class CanvasRenderer {
 public:
  CanvasRenderer(VertexBatch& batch, GpuTextureCache& textures, const FontAtlas& font);

  // Draws every canvas into the bound framebuffer, which must be the screen's size.
  void Render();

 private:
  void DrawCanvas(const Canvas& canvas);
  void AddImage(const Image& image);
  void AddRawImage(const RawImage& image);
  void AddText(const Text& text);
  // Scissors to `clip` (nothing: no scissor) for what follows.
  void ClipTo(const Rect* clip);

  VertexBatch& _batch;
  GpuTextureCache& _textures;
  const FontAtlas& _font;
};

}  // namespace engine
