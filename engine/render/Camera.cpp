/*
 * Keeps the enabled cameras in one shared list, which OnEnable and OnDisable maintain and from
 * which main and allCameras choose. Conversions and matrices go through projection(), built anew
 * on each call from the lens, the transform and the Screen, so nothing needs refreshing when one
 * of them changes. Drawing is handed to a hook that must be installed before Render can give a
 * picture.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// Made on first use, so it exists even if SetRenderHook is called during static initialisation.
Camera::RenderHook& renderHook() {
  static Camera::RenderHook hook;
  return hook;
}

// Enabled cameras in the order they were enabled.
EnabledList<Camera>& enabledCameras() {
  static auto& cameras = EnabledList<Camera>::Make();
  return cameras;
}

}  // namespace

void Camera::SetRenderHook(RenderHook hook) { renderHook() = std::move(hook); }

Camera* Camera::main() {
  for (Camera* camera : enabledCameras().items()) {
    if (camera->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  // Sorts a copy: the shared list must stay in enabling order, which main() relies on.
  std::vector<Camera*> cameras = enabledCameras().items();
  // Depths 1, 0, 0 enabled as A, B, C come out as B, C, A.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  return cameras;
}

CameraProjection Camera::projection() const {
  const Transform* pose = transform();
  return CameraProjection(_lens, pose->position(), pose->rotation(), Screen::width(), Screen::height());
}

Texture2D Camera::Render() {
  if (!renderHook()) {
    Debug::LogError("Camera.Render: there is no window to draw with; the picture is empty");
    return Texture2D();
  }
  return renderHook()(*this);
}

void Camera::OnEnable() { enabledCameras().Add(*this); }

void Camera::OnDisable() { enabledCameras().Remove(*this); }

}  // namespace engine
