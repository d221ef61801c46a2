/*
 * Shows a whole texture on a UI image: it wraps the texture in a sprite, keeps its proportions,
 * resets the tint to white and hides the image's direct children.
 */
#include "game/rewards/ItemIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

namespace brelmoss {

void ShowIcon(engine::Image* image, const engine::TextureRef& picture) {
  // Returns before any change, so a tint the caller has just set survives when there is no
  // picture.
  if (!image || !picture) return;
  const auto width = static_cast<float>(picture->width());
  const auto height = static_cast<float>(picture->height());
  image->SetSprite(engine::Sprite::Create(picture.shared(), engine::Rect(0.0f, 0.0f, width, height)));
  image->SetType(engine::Image::Type::Simple);
  image->SetPreserveAspect(true);
  image->SetColor(engine::Color::white);
  engine::Transform* shape = image->transform();
  for (int i = 0; i < shape->childCount(); ++i) shape->GetChild(i)->gameObject()->SetActive(false);
}

}  // namespace brelmoss
