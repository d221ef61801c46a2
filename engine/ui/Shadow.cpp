/*
 * Computes the copies' colour, fading by multiplied alphas (0.5 * 0.5 gives 0.25), and an
 * outline's four diagonal offsets.
 */
#include "engine/ui/Shadow.h"

namespace engine {

Color Shadow::CopyColor(const Color& graphicColor) const {
  Color color = _effectColor;
  if (_useGraphicAlpha) color.a *= graphicColor.a;
  return color;
}

std::vector<Vector2> Outline::Offsets() const {
  const Vector2& d = effectDistance();
  return {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
}

}  // namespace engine
