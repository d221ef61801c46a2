/*
 * Turns screen and reference sizes into one scale factor from their width and height ratios.
 */
#include "engine/ui/CanvasScaling.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float ScaleFactorForScreenSize(const Vector2& screenSize, const Vector2& referenceResolution, ScreenMatchMode mode,
                               float match) {
  // Guards the divisions, and the logarithms below, which need positive ratios.
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
    return 1.0f;
  }
  float widthRatio = screenSize.x / referenceResolution.x;
  float heightRatio = screenSize.y / referenceResolution.y;
  switch (mode) {
    case ScreenMatchMode::MatchWidthOrHeight:
      // Ratios 2 and 0.5 at match 0.5 have logarithms 1 and -1, which blend to 0 and give factor
      // 1; a plain average would give 1.25.
      return std::exp2(Mathf::Lerp(std::log2(widthRatio), std::log2(heightRatio), match));
    case ScreenMatchMode::Expand:
      return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
      return std::max(widthRatio, heightRatio);
  }
  return 1.0f;
}

}  // namespace engine
