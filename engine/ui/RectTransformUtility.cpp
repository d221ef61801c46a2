/*
 * Projects a screen point along a line of sight onto the plane of a UI rectangle, then reports the
 * hit in world space, in the rectangle's local space, or as a plain inside test. Each conversion
 * builds on the one before it, so a miss of the plane makes the later ones return false too.
 * Output points are written only on success.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  // Position and rotation are read next, so the transform has to match its anchors first, or the
  // plane could be a stale one.
  rect.SyncWithParents();
  Vector3 planePoint = rect.position();
  Vector3 normal = rect.rotation() * Vector3::back;
  // Without a camera the screen is the world: a line along z through the pixel, either way.
  Ray ray = camera ? camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f})
                   : Ray({screenPoint.x, screenPoint.y, 0.0f}, Vector3::forward);
  float facing = Vector3::Dot(ray.direction(), normal);
  if (std::fabs(facing) < 1e-6f) return false;
  // With the ray from z = -10 along +z, the plane at z = 0 and normal (0, 0, -1), this is -10 / -1
  // = 10. Flipping the normal flips both signs, so a rectangle seen from behind is hit as well.
  float distance = Vector3::Dot(planePoint - ray.origin(), normal) / facing;
  if (camera && distance < 0.0f) return false;
  worldPoint = ray.GetPoint(distance);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  Vector3 local = rect.InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
  if (!camera) return {worldPoint.x, worldPoint.y};
  Vector3 screen = camera->WorldToScreenPoint(worldPoint);
  return {screen.x, screen.y};
}

}  // namespace engine
