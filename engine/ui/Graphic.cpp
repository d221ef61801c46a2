/*
 * Gives UI elements their canvas, final colour and pointer hit test. A tint fade is stored as two
 * colours, a start time and a duration, and tintColor works out the present value when asked, so
 * no per-frame update is needed. Drawing multiplies that tint by the graphic's colour and the
 * alpha of its groups.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const {
  for (Transform* at = transform(); at; at = at->parent()) {
    for (Canvas* candidate : at->gameObject()->GetComponents<Canvas>()) {
      // Nested canvases without their own sorting are passed over, so the result is the canvas
      // that draws this graphic, not merely the nearest.
      if (candidate->enabled() && candidate->sortsOnItsOwn()) return candidate;
    }
  }
  return nullptr;
}

Color Graphic::tintColor() const {
  // A fade without length shows its target at once and avoids dividing by zero below.
  if (_fadeDuration <= 0.0f) return _tintTo;
  double now = _fadeUnscaled ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
  float t = Mathf::Clamp01(static_cast<float>((now - _fadeStart) / _fadeDuration));
  return Color::Lerp(_tintFrom, _tintTo, t);
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
  // Read before the fields are overwritten, so a fade begun midway through another continues from
  // the tint now showing instead of jumping.
  Color from = tintColor();
  _tintFrom = from;
  // Without `useAlpha`, alpha is held at its present value, which also ends an alpha fade under
  // way.
  _tintTo = useAlpha ? target : Color(target.r, target.g, target.b, from.a);
  _fadeDuration = duration;
  _fadeUnscaled = ignoreTimeScale;
  // Must come from the same clock tintColor reads for this flag, or the elapsed time would be
  // meaningless.
  _fadeStart = ignoreTimeScale ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  Color from = tintColor();
  CrossFadeColor({from.r, from.g, from.b, alpha}, duration, ignoreTimeScale, true);
}

Color Graphic::colorForDrawing() const {
  Color drawn = _color * tintColor();
  // A colour alpha of 0.8, tint alpha of 0.5 and group product of 0.5 draw at 0.2.
  drawn.a *= CanvasGroup::GroupAlpha(*gameObject());
  return drawn;
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) {
  RectTransform* rect = rectTransform();
  if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera)) return false;
  if (!CanvasGroup::GroupsBlockRaycasts(*gameObject())) return false;
  for (Transform* at = transform(); at; at = at->parent()) {
    for (ICanvasRaycastFilter* filter : at->gameObject()->GetComponents<ICanvasRaycastFilter>()) {
      const auto* behaviour = dynamic_cast<const Behaviour*>(filter);
      // Disabled or inactive filters have no say; a filter that is not a Behaviour has no such
      // state and is asked regardless. One refusal anywhere up the hierarchy rejects the hit.
      if (behaviour && !behaviour->isActiveAndEnabled()) continue;
      if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
  }
  return true;
}

void Graphic::SetLayoutDirty() {
  if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace engine
