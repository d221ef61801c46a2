#pragma once

// A view into the world for the window to draw, and the conversions between world, viewport and
// screen points that the game uses to pick and place things (see CameraProjection for the
// spaces). It looks along its transform's forward from its transform's position; the screen size
// comes from Screen. Every enabled camera on an active object is drawn, in order of depth.

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/Texture2D.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
 public:
  // Draws what a camera sees into a texture of the screen's size. The window installs it.
  using RenderHook = std::function<Texture2D(Camera&)>;
  static void SetRenderHook(RenderHook hook);

  // The first enabled camera, on an active object tagged "MainCamera", in the order they were
  // enabled; nullptr when there is none.
  static Camera* main();
  // Every enabled camera on an active object, by depth, equal depths in the order enabled.
  static std::vector<Camera*> allCameras();

  bool orthographic() const { return _lens.orthographic; }
  void SetOrthographic(bool orthographic) { _lens.orthographic = orthographic; }
  // Vertical, in degrees.
  float fieldOfView() const { return _lens.fieldOfView; }
  void SetFieldOfView(float degrees) { _lens.fieldOfView = degrees; }
  float orthographicSize() const { return _lens.orthographicSize; }
  void SetOrthographicSize(float size) { _lens.orthographicSize = size; }
  float nearClipPlane() const { return _lens.nearClipPlane; }
  void SetNearClipPlane(float distance) { _lens.nearClipPlane = distance; }
  float farClipPlane() const { return _lens.farClipPlane; }
  void SetFarClipPlane(float distance) { _lens.farClipPlane = distance; }
  // The viewport: the part of the screen drawn on, in fractions of the screen.
  const Rect& rect() const { return _lens.rect; }
  void SetRect(const Rect& rect) { _lens.rect = rect; }
  Rect pixelRect() const { return projection().pixelRect(); }
  // Width over height of the viewport on the screen, unless set; ResetAspect goes back to that.
  float aspect() const { return projection().aspect(); }
  void SetAspect(float aspect) { _lens.aspect = aspect; }
  void ResetAspect() { _lens.aspect = 0.0f; }

  CameraClearFlags clearFlags() const { return _clearFlags; }
  void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
  const Color& backgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
  // Cameras with a greater depth are drawn later, over the others.
  float depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  // Layers drawn: bit n stands for layer n.
  int cullingMask() const { return _cullingMask; }
  void SetCullingMask(int mask) { _cullingMask = mask; }

  // The camera's maths as it stands now.
  CameraProjection projection() const;
  Matrix4x4 worldToCameraMatrix() const { return projection().worldToCameraMatrix(); }
  Matrix4x4 projectionMatrix() const { return projection().projectionMatrix(); }

  Vector3 WorldToScreenPoint(const Vector3& world) const { return projection().WorldToScreenPoint(world); }
  Vector3 WorldToViewportPoint(const Vector3& world) const { return projection().WorldToViewportPoint(world); }
  // z is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const { return projection().ScreenToWorldPoint(screen); }
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const { return projection().ViewportToWorldPoint(viewport); }
  Vector3 ScreenToViewportPoint(const Vector3& screen) const { return projection().ScreenToViewportPoint(screen); }
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const { return projection().ViewportToScreenPoint(viewport); }
  Ray ScreenPointToRay(const Vector3& screen) const { return projection().ScreenPointToRay(screen); }
  Ray ViewportPointToRay(const Vector3& viewport) const { return projection().ViewportPointToRay(viewport); }

  // Draws this camera's view now, through the window's hook. Without a window, logs an error and
  // returns an empty texture.
  Texture2D Render();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  CameraLens _lens;
  CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
  Color _backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  float _depth = 0.0f;
  int _cullingMask = -1;
};

}  // namespace engine
