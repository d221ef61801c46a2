#pragma once

// Draws the canvases over the cameras' pictures, each canvas's graphics in its drawing order:
// images with their sprite, colour, fill, slices and tiles, raw images, and texts with their
// rich-text runs, in the colour Graphic::colorForDrawing gives (canvas-group alpha included). Masks
// clip as scissor rectangles. Canvases that map through a camera come first, then the overlays;
// within each, by sorting order (equal orders in the order they were enabled). Shadows and
// outlines of images and texts are drawn just before their graphic.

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
  // Each graphic's shadow and outline copies first (Shadow), then the graphic.
  void AddImage(const Image& image);
  void AddRawImage(const RawImage& image);
  void AddText(const Text& text);
  // The graphic moved by `offset` canvas units, in `color` (a shadow copy) or its own colours.
  void AddImageAt(const Image& image, const Vector2& offset, const Color* color);
  void AddTextAt(const Text& text, const Vector2& offset, const Color* color);
  // Scissors to `clip` (nothing: no scissor) for what follows.
  void ClipTo(const Rect* clip);

  VertexBatch& _batch;
  GpuTextureCache& _textures;
  const FontAtlas& _font;
};

}  // namespace engine
