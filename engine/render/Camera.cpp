#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

Camera::RenderHook& renderHook() {
  static Camera::RenderHook hook;
  return hook;
}

// Enabled cameras in the order they were enabled. A camera leaves in OnDisable; a fresh engine
// frees objects without callbacks, so the list is dropped then too.
std::vector<Ref<Camera>>& enabledCameras() {
  static std::vector<Ref<Camera>> cameras;
  [[maybe_unused]] static const int reset = Engine::AddHook(EngineHook::Reset, [] { cameras.clear(); });
  return cameras;
}

}  // namespace

void Camera::SetRenderHook(RenderHook hook) { renderHook() = std::move(hook); }

Camera* Camera::main() {
  for (const Ref<Camera>& camera : enabledCameras()) {
    if (camera && camera->CompareTag("MainCamera")) return camera.get();
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras;
  for (const Ref<Camera>& camera : enabledCameras()) {
    if (camera) cameras.push_back(camera.get());
  }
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

void Camera::OnEnable() { enabledCameras().push_back(Ref<Camera>(this)); }

void Camera::OnDisable() {
  auto& cameras = enabledCameras();
  std::erase_if(cameras, [this](const Ref<Camera>& camera) { return camera.get() == this; });
}

}  // namespace engine
