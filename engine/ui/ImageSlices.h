#pragma once

// The pieces a sliced or a tiled image is drawn as. A border (left, bottom, right, top) cuts the
// picture into nine parts: the corners keep their size, the edges stretch (Sliced) or repeat
// (Tiled) along their side, and the centre stretches or repeats both ways. When the rectangle is
// smaller than its two borders on an axis, both borders shrink in proportion so that they meet.

#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

// One piece: where it goes (in the image's local space) and the part of the picture it shows, in
// the sprite rectangle's unit square ((0, 0) its bottom-left corner, (1, 1) its top-right).
struct ImageQuad {
  Rect position;
  Rect uv;
};

// `drawn` is the image's rectangle, `border` the sprite's border in the same units, `spriteSize`
// the whole sprite in those units (so a border's share of the picture is border / spriteSize).
std::vector<ImageQuad> SlicedQuads(const Rect& drawn, const Vector4& border, const Vector2& spriteSize);

// As SlicedQuads, but the edges and the centre repeat the sprite's middle part at its own size,
// from the bottom-left; the last tile of a row or column shows only what fits. So that a huge
// rectangle of tiny tiles stays drawable, past `maxTiles` tiles in the centre the tiles grow.
std::vector<ImageQuad> TiledQuads(const Rect& drawn, const Vector4& border, const Vector2& spriteSize,
                                  int maxTiles = 4096);

}  // namespace engine
