/*
 * Builds tweens for UI objects by pairing a getter and a setter of the target with an end value.
 * Whole values go through TweenProperty, single components through TweenPropertyPart with an
 * index, and the counter wraps a text tween in TweenOn. The accessors handle whole values, so x
 * and y share one pair, as do colour and fade.
 */
#include "engine/tween/UiTweens.h"

#include <utility>

#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Position of alpha in a Color, counted from 0 after red, green and blue; the anchor shortcuts
// below count x as 0 and y as 1 likewise.
constexpr int kAlpha = 3;

Vector2 AnchoredPosition(const RectTransform& rect) { return rect.anchoredPosition(); }
void SetAnchoredPosition(RectTransform& rect, const Vector2& position) { rect.SetAnchoredPosition(position); }

Color GraphicColor(const Graphic& graphic) { return graphic.color(); }
void SetGraphicColor(Graphic& graphic, const Color& color) { graphic.SetColor(color); }

}  // namespace

Tween DOAnchorPos(RectTransform* rect, const Vector2& end, float duration) {
  return TweenProperty("DOAnchorPos", rect, AnchoredPosition, SetAnchoredPosition, end, duration);
}

Tween DOAnchorPosX(RectTransform* rect, float end, float duration) {
  return TweenPropertyPart("DOAnchorPosX", rect, AnchoredPosition, SetAnchoredPosition, 0, end, duration);
}

Tween DOAnchorPosY(RectTransform* rect, float end, float duration) {
  return TweenPropertyPart("DOAnchorPosY", rect, AnchoredPosition, SetAnchoredPosition, 1, end, duration);
}

Tween DOColor(Graphic* graphic, const Color& end, float duration) {
  return TweenProperty("DOColor", graphic, GraphicColor, SetGraphicColor, end, duration);
}

Tween DOFade(Graphic* graphic, float endAlpha, float duration) {
  return TweenPropertyPart("DOFade", graphic, GraphicColor, SetGraphicColor, kAlpha, endAlpha, duration);
}

Tween DOFade(CanvasGroup* group, float endAlpha, float duration) {
  // A group's alpha is a float of its own, so it is tweened whole and needs no component index.
  return TweenProperty(
      "DOFade", group, [](const CanvasGroup& g) { return g.alpha(); },
      [](CanvasGroup& g, const float& alpha) { g.SetAlpha(alpha); }, endAlpha, duration);
}

Tween DOFillAmount(Image* image, float end, float duration) {
  return TweenProperty(
      "DOFillAmount", image, [](const Image& i) { return i.fillAmount(); },
      [](Image& i, const float& amount) { i.SetFillAmount(amount); }, end, duration);
}

Tween DOCounter(Text* text, int from, int to, float duration, std::function<std::string(int)> format) {
  // Counts from `from` whatever the text shows now, as nothing is read back from it. The outer
  // lambda borrows the parameters by reference and moves `format` out, so it may run only once and
  // before this function returns; the inner one lives on with the tween and therefore holds its
  // own copy of `ref`.
  return TweenOn("DOCounter", text, [&](Ref<Text> ref) {
    return Tweens::TextCounter(
        from, to, duration, [ref](const std::string& value) { ref->SetText(value); }, std::move(format));
  });
}

}  // namespace engine
