#include "engine/ui/events/PhysicsRaycaster.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {
namespace {

PhysicsRaycaster::SceneRaycast& InstalledRaycast() {
  static PhysicsRaycaster::SceneRaycast raycast;
  return raycast;
}

}  // namespace

void PhysicsRaycaster::SetSceneRaycast(SceneRaycast raycast) { InstalledRaycast() = std::move(raycast); }

Camera* PhysicsRaycaster::eventCamera() const { return GetComponent<Camera>(); }

void PhysicsRaycaster::OnEnable() {
  BaseRaycaster::OnEnable();
  if (!eventCamera()) Debug::LogWarning("PhysicsRaycaster on '" + name() + "' has no camera on its object");
  if (!InstalledRaycast()) {
    Debug::LogWarning("PhysicsRaycaster on '" + name() +
                      "': no scene raycast is installed; 3D objects get no pointer events");
  }
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Camera* camera = eventCamera();
  const SceneRaycast& raycast = InstalledRaycast();
  if (!camera || !camera->isActiveAndEnabled() || !raycast) return;
  if (!camera->pixelRect().Contains(eventData.position)) return;
  Ray ray = camera->ScreenPointToRay({eventData.position.x, eventData.position.y, 0.0f});
  float maxDistance = camera->farClipPlane() - camera->nearClipPlane();
  std::vector<SceneHit> hits = raycast(ray, maxDistance, _eventMask & camera->cullingMask());
  std::stable_sort(hits.begin(), hits.end(),
                   [](const SceneHit& a, const SceneHit& b) { return a.distance < b.distance; });
  for (const SceneHit& hit : hits) {
    if (!hit.gameObject) continue;
    RaycastResult result;
    result.gameObject = hit.gameObject;
    result.module = this;
    result.distance = hit.distance;
    result.index = static_cast<int>(results.size());
    result.worldPosition = hit.point;
    result.worldNormal = hit.normal;
    result.screenPosition = eventData.position;
    results.push_back(result);
  }
}

}  // namespace engine
