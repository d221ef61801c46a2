#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/TextureRef.h"

namespace brelmoss {

// A sprite showing the whole picture, for the icons of designer assets; null for no picture.
std::shared_ptr<engine::Sprite> IconSprite(const engine::TextureRef& picture);

}  // namespace brelmoss
