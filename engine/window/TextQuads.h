#pragma once

// Puts a laid-out text block into a vertex batch.

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/window/TextLayout.h"
#include "engine/window/VertexBatch.h"

namespace engine {

// `place` maps a point of the block's space to the batch's; each glyph's colour is multiplied by
// `tint`.
void AddTextQuads(VertexBatch& batch, GLuint fontTexture, const TextBlock& block,
                  const std::function<Vector3(const Vector2&)>& place, const Color& tint);

}  // namespace engine
