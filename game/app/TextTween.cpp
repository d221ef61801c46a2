/*
 * Passes the count straight to the engine's counter tween, moving the convertor so its captures
 * aren't copied again.
 */
#include "game/app/TextTween.h"

#include "engine/tween/UiTweens.h"

namespace brelmoss::TextTween {

engine::Tween DOTextInt(engine::Text* text, int initialValue, int finalValue, float duration,
                        std::function<std::string(int)> convertor) {
  return engine::DOCounter(text, initialValue, finalValue, duration, std::move(convertor));
}

}  // namespace brelmoss::TextTween
