#pragma once

// The maths of a camera, as a value: what it sees (its lens), where it stands and the screen it
// draws on. The Camera component builds one from its fields, its transform and the Screen for
// every conversion.
//
// Spaces: viewport points are (0, 0) at the bottom-left of the camera's rectangle and (1, 1) at its
// top-right; screen points are pixels from the bottom-left of the screen. In both, z is the depth:
// the distance in world units from the camera along its forward axis. The camera looks along its
// transform's forward (+z); its scale plays no part.

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

struct CameraLens {
  bool orthographic = false;
  // Vertical, in degrees.
  float fieldOfView = 60.0f;
  // Half the view's height in world units, when orthographic.
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // The part of the screen the camera draws on, as fractions of the screen; clamped to the screen.
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
  // Width over height; 0 takes it from the camera's part of the screen.
  float aspect = 0.0f;
};

class CameraProjection {
 public:
  CameraProjection(const CameraLens& lens, const Vector3& position, const Quaternion& rotation, int screenWidth,
                   int screenHeight);

  // The camera's rectangle in screen pixels.
  const Rect& pixelRect() const { return _pixelRect; }
  float aspect() const { return _aspect; }
  // World to the camera's view space, which looks down -z (z flipped against the transform).
  const Matrix4x4& worldToCameraMatrix() const { return _worldToCamera; }
  // View space to clip space, depth in [-1, 1].
  const Matrix4x4& projectionMatrix() const { return _projection; }

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // The point that lies z units in front of the camera on the line through the given point.
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near clipping plane through the point (its z is ignored): away from the camera's
  // position in perspective, along forward when orthographic.
  Ray ViewportPointToRay(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;

 private:
  // The view-space points where the line through a viewport point meets the near and far planes.
  void ViewLine(const Vector3& viewport, Vector3& nearPoint, Vector3& farPoint) const;

  Rect _pixelRect;
  float _aspect;
  Matrix4x4 _worldToCamera;
  Matrix4x4 _cameraToWorld;
  Matrix4x4 _projection;
  Matrix4x4 _inverseProjection;
};

}  // namespace engine
