#pragma once

// A rectangle of a texture shown as a picture in the world or in the UI. The rectangle and the
// pivot are in the texture's pixels, from its bottom-left corner; pixelsPerUnit says how many of
// those pixels make one world unit. The border marks the edges that a sliced or tiled UI image
// keeps at their size while the rest stretches or repeats: left, bottom, right, top, in pixels
// inwards from the rectangle's sides.

#include <memory>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite {
 public:
  // `pivot` is normalised within `rect`: (0.5, 0.5) is its centre, (0, 0) its bottom-left corner.
  // A rectangle that does not lie inside the texture, a missing texture, or a border that is
  // negative or wider than the rectangle (left + right, bottom + top) logs an error and gives
  // nullptr.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                        const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                        const Vector4& border = Vector4::zero);

  std::string name;

  const std::shared_ptr<Texture2D>& texture() const { return _texture; }
  const Rect& rect() const { return _rect; }
  // In pixels from the rectangle's bottom-left corner.
  const Vector2& pivot() const { return _pivot; }
  float pixelsPerUnit() const { return _pixelsPerUnit; }
  // Left, bottom, right, top, in pixels.
  const Vector4& border() const { return _border; }
  // The box the sprite covers in its own space, in world units, with the pivot at the origin.
  Bounds bounds() const;

 private:
  Sprite() = default;

  std::shared_ptr<Texture2D> _texture;
  Rect _rect;
  Vector2 _pivot;
  float _pixelsPerUnit = 100.0f;
  Vector4 _border;
};

}  // namespace engine
