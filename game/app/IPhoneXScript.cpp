/*
 * Adjusts the view once at start, when the camera's aspect (width over height) is below one half;
 * otherwise, or without a camera, nothing changes.
 */
#include "game/app/IPhoneXScript.h"

#include "engine/core/ReferenceMap.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace brelmoss {

namespace {
constexpr float kTallScreenAspect = 0.5f;
constexpr float kOrthographicGrowth = 1.214f;
}  // namespace

void IPhoneXScript::Start() {
  engine::Camera *camera = mainCamera ? mainCamera.get() : engine::Camera::main();
  if (!camera || camera->aspect() >= kTallScreenAspect) return;
  // Relative to the current size, so 10 becomes 12.14, whereas the elements' scale below is set
  // outright.
  camera->SetOrthographicSize(camera->orthographicSize() * kOrthographicGrowth);
  for (const engine::Ref<engine::RectTransform> &element : canvasContent) {
    if (element) element->SetLocalScale({canvasScale, canvasScale, canvasScale});
  }
}

void IPhoneXScript::RemapReferences(engine::ReferenceMap &map) {
  map.Remap(mainCamera);
  map.Remap(canvasContent);
}

}  // namespace brelmoss
