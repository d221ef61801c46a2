#pragma once

// A texture drawn in a rectangle (a downloaded picture, a camera's rendering), tinted by the
// colour. uvRect picks the part of the texture shown, in fractions of it.

#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture2D>& texture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture2D> texture) { _texture = std::move(texture); }
  const Rect& uvRect() const { return _uvRect; }
  void SetUvRect(const Rect& rect) { _uvRect = rect; }

 private:
  std::shared_ptr<Texture2D> _texture;
  Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
