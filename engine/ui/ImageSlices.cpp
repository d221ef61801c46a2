#include "engine/ui/ImageSlices.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One axis of the nine-part grid: the three spans of the rectangle and of the picture.
struct Axis {
  float position[4];
  float uv[4];
};

Axis Split(float start, float length, float low, float high, float spriteLength) {
  Axis axis{};
  // The picture keeps the sprite's own border shares, whatever the rectangle.
  axis.uv[0] = 0.0f;
  axis.uv[1] = spriteLength > 0.0f ? low / spriteLength : 0.0f;
  axis.uv[2] = spriteLength > 0.0f ? 1.0f - high / spriteLength : 1.0f;
  axis.uv[3] = 1.0f;
  // Borders that do not fit shrink in proportion.
  const float borders = low + high;
  if (borders > length && borders > 0.0f) {
    low *= length / borders;
    high *= length / borders;
  }
  axis.position[0] = start;
  axis.position[1] = start + low;
  axis.position[2] = start + length - high;
  axis.position[3] = start + length;
  return axis;
}

// The pieces of one span of an axis: one stretched piece, or tiles of `tile` length (the last cut
// short). Each piece is (position start, length, uv start, uv length).
struct Piece {
  float start;
  float length;
  float uvStart;
  float uvLength;
};

std::vector<Piece> Pieces(const Axis& axis, int span, bool tiled, float tile) {
  const float start = axis.position[span];
  const float length = axis.position[span + 1] - start;
  const float uvStart = axis.uv[span];
  const float uvLength = axis.uv[span + 1] - uvStart;
  if (length <= 0.0f) return {};
  if (!tiled || span != 1 || tile <= 0.0f) return {{start, length, uvStart, uvLength}};
  std::vector<Piece> pieces;
  for (float at = 0.0f; at < length; at += tile) {
    const float part = std::min(tile, length - at);
    pieces.push_back({start + at, part, uvStart, uvLength * part / tile});
  }
  return pieces;
}

std::vector<ImageQuad> Quads(const Rect& drawn, const Vector4& border, const Vector2& spriteSize, bool tiled,
                             Vector2 tile) {
  const Axis x = Split(drawn.x, drawn.width, border.x, border.z, spriteSize.x);
  const Axis y = Split(drawn.y, drawn.height, border.y, border.w, spriteSize.y);
  std::vector<ImageQuad> quads;
  for (int row = 0; row < 3; ++row) {
    for (const Piece& down : Pieces(y, row, tiled, tile.y)) {
      for (int column = 0; column < 3; ++column) {
        for (const Piece& across : Pieces(x, column, tiled, tile.x)) {
          quads.push_back({Rect(across.start, down.start, across.length, down.length),
                           Rect(across.uvStart, down.uvStart, across.uvLength, down.uvLength)});
        }
      }
    }
  }
  return quads;
}

}  // namespace

std::vector<ImageQuad> SlicedQuads(const Rect& drawn, const Vector4& border, const Vector2& spriteSize) {
  return Quads(drawn, border, spriteSize, false, {});
}

std::vector<ImageQuad> TiledQuads(const Rect& drawn, const Vector4& border, const Vector2& spriteSize, int maxTiles) {
  Vector2 tile(spriteSize.x - border.x - border.z, spriteSize.y - border.y - border.w);
  if (tile.x <= 0.0f || tile.y <= 0.0f) return SlicedQuads(drawn, border, spriteSize);
  const float inner = std::max(0.0f, drawn.width - border.x - border.z) * std::max(0.0f, drawn.height - border.y - border.w);
  const float tiles = inner / (tile.x * tile.y);
  if (maxTiles > 0 && tiles > static_cast<float>(maxTiles)) tile *= std::sqrt(tiles / static_cast<float>(maxTiles));
  return Quads(drawn, border, spriteSize, true, tile);
}

}  // namespace engine
