#pragma once

#include "engine/render/TextureRef.h"
#include "engine/ui/Image.h"

namespace brelmoss {

// Puts `picture` on `image`, untinted, and switches off the shapes the template drew on the image
// (its children) to stand in for one. An asset without a picture leaves the template's look.
void ShowIcon(engine::Image* image, const engine::TextureRef& picture);

}  // namespace brelmoss
