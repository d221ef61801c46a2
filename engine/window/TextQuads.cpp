/*
 * Turns each placed glyph into one quad, or two for bold, passing the corners through the caller's
 * mapping, so one layout serves both screen and world.
 */
#include "engine/window/TextQuads.h"

namespace engine {

void AddTextQuads(VertexBatch& batch, GLuint fontTexture, const TextBlock& block,
                  const std::function<Vector3(const Vector2&)>& place, const Color& tint) {
  for (const PlacedGlyph& glyph : block.glyphs) {
    Color color = glyph.color * tint;
    const Rect& box = glyph.box;
    const Rect& uv = glyph.uv;
    int copies = glyph.boldOffset != 0.0f ? 2 : 1;
    for (int copy = 0; copy < copies; ++copy) {
      // The first copy stays in place and the second moves right by the bold offset.
      float shift = static_cast<float>(copy) * glyph.boldOffset;
      BatchVertex bottomLeft{place({box.xMin() + shift, box.yMin()}), {uv.xMin(), uv.yMin()}, color};
      // Only the top corners take the slant, which shears the box and leaves its foot on the
      // baseline.
      BatchVertex topLeft{place({box.xMin() + shift + glyph.slant, box.yMax()}), {uv.xMin(), uv.yMax()}, color};
      BatchVertex topRight{place({box.xMax() + shift + glyph.slant, box.yMax()}), {uv.xMax(), uv.yMax()}, color};
      BatchVertex bottomRight{place({box.xMax() + shift, box.yMin()}), {uv.xMax(), uv.yMin()}, color};
      batch.AddQuad(fontTexture, bottomLeft, topLeft, topRight, bottomRight);
    }
  }
}

}  // namespace engine
