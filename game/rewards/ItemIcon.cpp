#include "game/rewards/ItemIcon.h"

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

namespace brelmoss {

void ShowIcon(engine::Image* image, const engine::TextureRef& picture) {
  if (!image || !picture) return;
  const auto width = static_cast<float>(picture->width());
  const auto height = static_cast<float>(picture->height());
  image->SetSprite(engine::Sprite::Create(picture.shared(), engine::Rect(0.0f, 0.0f, width, height)));
}

}  // namespace brelmoss
