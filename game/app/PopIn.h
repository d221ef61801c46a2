#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace brelmoss {

// A popup's opening: whatever the body was playing stops, and it grows from nothing to its full
// size in `seconds`. The caller picks the ease on the tween returned.
engine::Tween PopIn(engine::Transform& body, float seconds);

}  // namespace brelmoss
