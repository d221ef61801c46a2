/*
 * Turns a lens, a pose and a screen size into a pixel rectangle and the matrices between world,
 * view and clip space, all worked out once in the constructor. World points go forward through the
 * matrices; viewport points come back through ViewLine, which undoes the projection at the near
 * and far planes, and then through the camera-to-world matrix. The screen variants only convert
 * between pixels and viewport fractions and leave the rest to the viewport ones.
 */
#include "engine/render/CameraProjection.h"

#include <algorithm>

#include "engine/math/Vector4.h"

namespace engine {

CameraProjection::CameraProjection(const CameraLens& lens, const Vector3& position, const Quaternion& rotation,
                                   int screenWidth, int screenHeight) {
  // Clamps the edges, not the size, so a rectangle hanging off the screen loses the part outside:
  // x 0.5 with width 1 becomes 0.5 to 1, a width of 0.5.
  const Rect viewport =
      Rect::MinMaxRect(std::clamp(lens.rect.xMin(), 0.0f, 1.0f), std::clamp(lens.rect.yMin(), 0.0f, 1.0f),
                       std::clamp(lens.rect.xMax(), 0.0f, 1.0f), std::clamp(lens.rect.yMax(), 0.0f, 1.0f));
  _pixelRect = Rect(viewport.x * screenWidth, viewport.y * screenHeight, viewport.width * screenWidth,
                    viewport.height * screenHeight);
  // Measured on the clamped rectangle: the left half of an 800 by 400 screen gives 400 / 400 = 1.
  _aspect = lens.aspect > 0.0f ? lens.aspect : _pixelRect.width / _pixelRect.height;

  _cameraToWorld = Matrix4x4::TRS(position, rotation, Vector3::one);
  const Matrix4x4 flipZ = Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
  // The inverse has to be taken before the next statement flips _cameraToWorld. As flipZ is its
  // own inverse, applying it on the left here and on the right there keeps the two matrices
  // inverse to each other.
  _worldToCamera = flipZ * _cameraToWorld.inverse();
  _cameraToWorld = _cameraToWorld * flipZ;

  if (lens.orthographic) {
    const float halfHeight = lens.orthographicSize;
    const float halfWidth = halfHeight * _aspect;
    _projection =
        Matrix4x4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, lens.nearClipPlane, lens.farClipPlane);
  } else {
    _projection = Matrix4x4::Perspective(lens.fieldOfView, _aspect, lens.nearClipPlane, lens.farClipPlane);
  }
  _inverseProjection = _projection.inverse();
}

Vector3 CameraProjection::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 view = _worldToCamera.MultiplyPoint3x4(world);
  const Vector4 clip = _projection * Vector4(view.x, view.y, view.z, 1.0f);
  // Dividing by w gives -1 to 1 across the view, then moved to 0 to 1: -1 becomes 0 and 0 becomes
  // 0.5. Depth comes from view space rather than clip space, so it stays in world units; it is
  // negative behind the camera.
  return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, -view.z};
}

Vector3 CameraProjection::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

void CameraProjection::ViewLine(const Vector3& viewport, Vector3& nearPoint, Vector3& farPoint) const {
  const float x = viewport.x * 2.0f - 1.0f;
  const float y = viewport.y * 2.0f - 1.0f;
  nearPoint = _inverseProjection.MultiplyPoint({x, y, -1.0f});
  farPoint = _inverseProjection.MultiplyPoint({x, y, 1.0f});
}

Vector3 CameraProjection::ViewportToWorldPoint(const Vector3& viewport) const {
  Vector3 nearPoint;
  Vector3 farPoint;
  ViewLine(viewport, nearPoint, farPoint);
  // View space looks down -z, so a point's depth is -z.
  const float t = (viewport.z + nearPoint.z) / (nearPoint.z - farPoint.z);
  // t may leave 0 to 1, so depths before the near plane or beyond the far one work too. With
  // planes at 1 and 11 (view z -1 and -11), a depth of 6 gives t = (6 - 1) / 10 = 0.5, which is z
  // -6.
  return _cameraToWorld.MultiplyPoint3x4(Vector3::LerpUnclamped(nearPoint, farPoint, t));
}

Vector3 CameraProjection::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 CameraProjection::ScreenToViewportPoint(const Vector3& screen) const {
  return {(screen.x - _pixelRect.x) / _pixelRect.width, (screen.y - _pixelRect.y) / _pixelRect.height, screen.z};
}

Vector3 CameraProjection::ViewportToScreenPoint(const Vector3& viewport) const {
  // The exact reverse of ScreenToViewportPoint: in a rectangle starting at x 400 and 400 wide,
  // 0.25 lands on pixel 500.
  return {_pixelRect.x + viewport.x * _pixelRect.width, _pixelRect.y + viewport.y * _pixelRect.height, viewport.z};
}

Ray CameraProjection::ViewportPointToRay(const Vector3& viewport) const {
  Vector3 nearPoint;
  Vector3 farPoint;
  ViewLine(viewport, nearPoint, farPoint);
  const Vector3 origin = _cameraToWorld.MultiplyPoint3x4(nearPoint);
  // Both ends of the line are moved to world space and subtracted, so perspective and orthographic
  // views need no separate case.
  return Ray(origin, _cameraToWorld.MultiplyPoint3x4(farPoint) - origin);
}

Ray CameraProjection::ScreenPointToRay(const Vector3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
