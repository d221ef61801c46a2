#pragma once

// Conversions between screen pixels and UI rectangles. `camera` is the canvas's event camera
// (Canvas::eventCamera): none for an overlay canvas, whose world space is the screen's pixels.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // Where the line of sight through the screen point meets the rectangle's plane; false when it
  // runs parallel to the plane or meets it behind the camera.
  static bool ScreenPointToWorldPointInRectangle(RectTransform& rect, const Vector2& screenPoint, const Camera* camera,
                                                 Vector3& worldPoint);
  // The same point in the rectangle's local space (pivot at the origin).
  static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, const Vector2& screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  static bool RectangleContainsScreenPoint(RectTransform& rect, const Vector2& screenPoint, const Camera* camera);
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};

}  // namespace engine
