#pragma once

#include "engine/math/Vector2.h"

// A 2D vector used as a (min, max) range.
namespace brelmoss::Vector2Extensions {

// A uniform float in [min, max], both ends possible.
float Random(const engine::Vector2& range);
// A uniform int from round(min) up to round(max), never round(max).
int RandomInt(const engine::Vector2& range);

}  // namespace brelmoss::Vector2Extensions
