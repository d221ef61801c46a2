#pragma once

// Copies of its object's graphic (a text or an image) drawn behind it in one flat colour: a
// Shadow draws one copy `effectDistance` canvas units away (right and down by default), an
// Outline four, one toward each diagonal, which rings the graphic. With useGraphicAlpha the
// copies fade with the graphic (its colour's alpha and the canvas groups'). Disabled, it draws
// nothing.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Shadow : public Behaviour {
 public:
  const Color& effectColor() const { return _effectColor; }
  void SetEffectColor(const Color& color) { _effectColor = color; }
  const Vector2& effectDistance() const { return _effectDistance; }
  void SetEffectDistance(const Vector2& distance) { _effectDistance = distance; }
  bool useGraphicAlpha() const { return _useGraphicAlpha; }
  void SetUseGraphicAlpha(bool use) { _useGraphicAlpha = use; }

  // Where the copies go, in canvas units from the graphic, in drawing order.
  virtual std::vector<Vector2> Offsets() const { return {_effectDistance}; }
  // The copies' colour for a graphic drawn in `graphicColor`.
  Color CopyColor(const Color& graphicColor) const;

 private:
  Color _effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 _effectDistance{1.0f, -1.0f};
  bool _useGraphicAlpha = true;
};

class Outline : public Shadow {
 public:
  std::vector<Vector2> Offsets() const override;
};

}  // namespace engine
