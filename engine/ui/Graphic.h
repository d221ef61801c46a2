#pragma once

// The base of everything a canvas draws (Image, RawImage, Text): a colour, whether it catches
// pointer events, and the tint that control transitions fade over it. The window draws each
// enabled graphic in its canvas's drawing order with colorForDrawing(), clipped by the masks
// above it (see Clipping).

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  const Color& color() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  // Off: pointer raycasts pass through this graphic.
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  RectTransform* rectTransform() const;
  // The canvas that draws this graphic: the nearest enabled canvas above that sorts on its own.
  Canvas* canvas() const;

  // The colour a transition puts over `color`, where its fade has got to now.
  Color tintColor() const;
  // Fades the tint to `target` over `duration` seconds (0: at once), in unscaled time when
  // ignoreTimeScale. Without useAlpha the tint's alpha stays.
  void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  // color × tint, with the alpha of the canvas groups above multiplied in.
  Color colorForDrawing() const;

  // Whether a screen point lands on this graphic: inside its rectangle, inside every mask above
  // it, and not under a canvas group that blocks no raycasts. `eventCamera` as the canvas's.
  virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera);

 protected:
  Graphic() = default;

  void OnEnable() override { SetLayoutDirty(); }
  void OnDisable() override { SetLayoutDirty(); }
  // A change of what the graphic offers to layout (a text, a sprite).
  void SetLayoutDirty();

 private:
  Color _color = Color::white;
  bool _raycastTarget = true;

  Color _tintFrom = Color::white;
  Color _tintTo = Color::white;
  double _fadeStart = 0.0;
  float _fadeDuration = 0.0f;
  bool _fadeUnscaled = true;
};

}  // namespace engine
