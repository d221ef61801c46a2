#pragma once

// Moves the camera on its object by touch: one finger (or the held left mouse button) drags the
// view so the ground under the finger stays under it; two fingers pinch to zoom and drag by their
// midpoint; the mouse wheel zooms. Zooming changes the orthographic size or, for a perspective
// camera, the field of view, within the limits. The ground is the horizontal plane at
// groundHeight. A finger that goes down on the UI moves nothing until it lifts. Game code only
// switches it on and off (enabled).

#include <set>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

class TouchCamera : public Behaviour {
 public:
  bool pan() const { return _pan; }
  void SetPan(bool pan) { _pan = pan; }
  bool zoom() const { return _zoom; }
  void SetZoom(bool zoom) { _zoom = zoom; }
  float groundHeight() const { return _groundHeight; }
  void SetGroundHeight(float height) { _groundHeight = height; }
  float minOrthographicSize() const { return _minOrthographicSize; }
  void SetMinOrthographicSize(float size) { _minOrthographicSize = size; }
  float maxOrthographicSize() const { return _maxOrthographicSize; }
  void SetMaxOrthographicSize(float size) { _maxOrthographicSize = size; }
  float minFieldOfView() const { return _minFieldOfView; }
  void SetMinFieldOfView(float degrees) { _minFieldOfView = degrees; }
  float maxFieldOfView() const { return _maxFieldOfView; }
  void SetMaxFieldOfView(float degrees) { _maxFieldOfView = degrees; }
  // The share the view shrinks by per unit of wheel scrolled up.
  float wheelZoomStep() const { return _wheelZoomStep; }
  void SetWheelZoomStep(float step) { _wheelZoomStep = step; }
  bool ignoreStartedOverGui() const { return _ignoreStartedOverGui; }
  void SetIgnoreStartedOverGui(bool ignore) { _ignoreStartedOverGui = ignore; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Moves the camera so the ground point under screen point `from` comes under `to`.
  void Pan(Camera& camera, const Vector2& from, const Vector2& to);
  // Scales the view: above 1 shows more.
  void Zoom(Camera& camera, float factor);
  bool OverGui(const Vector2& screenPoint) const;

  bool _pan = true;
  bool _zoom = true;
  float _groundHeight = 0.0f;
  float _minOrthographicSize = 1.0f;
  float _maxOrthographicSize = 50.0f;
  float _minFieldOfView = 10.0f;
  float _maxFieldOfView = 90.0f;
  float _wheelZoomStep = 0.1f;
  bool _ignoreStartedOverGui = true;

  std::set<int> _ignoredFingers;
  bool _mouseIgnored = false;
  Vector2 _lastMouse;
};

}  // namespace engine
