/*
 * Refuses a pointer hit when RectTransformUtility finds the screen point outside the rectangle;
 * without a RectTransform, hits pass.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) {
  auto* rect = dynamic_cast<RectTransform*>(transform());
  return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

}  // namespace engine
