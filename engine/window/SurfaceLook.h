#pragma once

// What a renderer looks like to the window: one colour and one texture from its material and
// property block.

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The first colour set of: the property block's "_BaseColor", its "_Color", the material's
// "_BaseColor", its "_Color". White without a material.
Color SurfaceColor(const Renderer& renderer);
// The material's main texture, or nullptr.
const Texture2D* SurfaceTexture(const Renderer& renderer);

}  // namespace engine
