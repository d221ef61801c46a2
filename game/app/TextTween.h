#pragma once

#include <functional>
#include <string>

#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace brelmoss::TextTween {

// Counts an int from `initialValue` to `finalValue` into `text` over `duration` seconds, each step
// written by `convertor`, or as a plain decimal number without one.
engine::Tween DOTextInt(engine::Text* text, int initialValue, int finalValue, float duration,
                        std::function<std::string(int)> convertor = {});

}  // namespace brelmoss::TextTween
