#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace brelmoss::TweenUtils {

// A short bump: the transform grows to 1.2 times its x scale, shrinks to 0.85 times, then settles
// back, 0.1 s each, uniformly. A running bump given as `tween` is completed and killed first.
void Bump(engine::Transform* transform, const engine::Sequence& tween = {});

}  // namespace brelmoss::TweenUtils
