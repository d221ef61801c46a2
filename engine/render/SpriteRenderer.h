#pragma once

// Draws a sprite in the world, on its object's xy plane at the object's position, tinted by
// `color` (multiplied with the material's). Flips mirror the picture about the sprite's pivot.

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  const Color& color() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  bool flipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool flipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }

 private:
  std::shared_ptr<Sprite> _sprite;
  Color _color = Color::white;
  bool _flipX = false;
  bool _flipY = false;
};

}  // namespace engine
