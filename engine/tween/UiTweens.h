#pragma once

// Tween shortcuts for UI elements (see TargetTweens.h: held by handle, ended quietly with their
// target, found by Tweens::Kill(target)). Axis and alpha tweens write only their part, so an
// anchored-x slide and an anchored-y slide, or a fade and a recolouring, run side by side.

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;

Tween DOAnchorPos(RectTransform* rect, const Vector2& end, float duration);
Tween DOAnchorPosX(RectTransform* rect, float end, float duration);
Tween DOAnchorPosY(RectTransform* rect, float end, float duration);

// Any graphic's colour: images, raw images, texts.
Tween DOColor(Graphic* graphic, const Color& end, float duration);
Tween DOFade(Graphic* graphic, float endAlpha, float duration);
Tween DOFade(CanvasGroup* group, float endAlpha, float duration);

Tween DOFillAmount(Image* image, float end, float duration);

// Counts from `from` to `to` into the text: each step's number as `format` writes it, or as a
// plain decimal number.
Tween DOCounter(Text* text, int from, int to, float duration, std::function<std::string(int)> format = {});

}  // namespace engine
