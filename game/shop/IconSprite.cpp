/*
 * Wraps a picture in a sprite whose rectangle starts at the origin and spans the picture's full
 * width and height.
 */
#include "game/shop/IconSprite.h"

namespace brelmoss {

std::shared_ptr<engine::Sprite> IconSprite(const engine::TextureRef& picture) {
  if (!picture) return nullptr;
  return engine::Sprite::Create(picture.shared(), engine::Rect(0.0f, 0.0f, static_cast<float>(picture->width()),
                                                               static_cast<float>(picture->height())));
}

}  // namespace brelmoss
