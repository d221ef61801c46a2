#pragma once

#include "engine/core/Transform.h"

namespace brelmoss {

// The model squashes flat as the ball turns and springs back to its size in half a second.
void Squash(engine::Transform* model);
// The model rolls about its own x axis in a frame in which the ball moved by `step`.
void RollingSpin(engine::Transform* model, float step);

}  // namespace brelmoss
