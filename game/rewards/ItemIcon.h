#pragma once

#include "engine/render/TextureRef.h"
#include "engine/ui/Image.h"

namespace brelmoss {

// Puts `picture` on `image`; an asset without a picture leaves the image's own sprite, so the
// template's look stands in for it.
void ShowIcon(engine::Image* image, const engine::TextureRef& picture);

}  // namespace brelmoss
