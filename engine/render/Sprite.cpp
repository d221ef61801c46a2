/*
 * Builds sprites through one checked factory, which logs the first check that fails and returns
 * nullptr, and derives their world-space box from pixel measures.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Debug.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit, const Vector4& border) {
  if (!texture) {
    Debug::LogError("Sprite.Create: no texture given");
    return nullptr;
  }
  if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.xMax() > texture->width() ||
      rect.yMax() > texture->height()) {
    Debug::LogError("Sprite.Create: the rectangle " + rect.ToString() + " is outside the " +
                    std::to_string(texture->width()) + " x " + std::to_string(texture->height()) + " texture");
    return nullptr;
  }
  if (pixelsPerUnit <= 0) {
    Debug::LogError("Sprite.Create: pixels per unit must be above 0");
    return nullptr;
  }
  if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 || border.x + border.z > rect.width ||
      border.y + border.w > rect.height) {
    Debug::LogError("Sprite.Create: the border " + border.ToString() + " does not fit the rectangle " +
                    rect.ToString());
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<Sprite> sprite(new Sprite());
  // Read the name before the next line moves the texture pointer away.
  sprite->name = texture->name;
  sprite->_texture = std::move(texture);
  sprite->_rect = rect;
  sprite->_pivot = {pivot.x * rect.width, pivot.y * rect.height};
  sprite->_pixelsPerUnit = pixelsPerUnit;
  sprite->_border = border;
  return sprite;
}

// The box centre is the rectangle's centre measured from the pivot. A 200 x 100 rectangle with a
// stored pivot of (100, 0) at 100 pixels per unit gives size (2, 1) and centre (0, 0.5).
Bounds Sprite::bounds() const {
  const Vector2 size = _rect.size() / _pixelsPerUnit;
  const Vector2 center = (_rect.size() * 0.5f - _pivot) / _pixelsPerUnit;
  return Bounds(Vector3(center), Vector3(size));
}

}  // namespace engine
