/*
 * Turns the pointer's position into a ray from the camera on the same object and appends one
 * result per collider hit. It does not sort: EventSystem::RaycastAll orders these hits together
 * with those of the other raycasters. Depth and sorting order keep their default of 0.
 */
#include "engine/ui/events/PhysicsRaycaster.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

Camera* PhysicsRaycaster::eventCamera() const { return GetComponent<Camera>(); }

void PhysicsRaycaster::OnEnable() {
  BaseRaycaster::OnEnable();
  if (!eventCamera()) Debug::LogWarning("PhysicsRaycaster on '" + name() + "' has no camera on its object");
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Camera* camera = eventCamera();
  if (!camera || !camera->isActiveAndEnabled() || !camera->pixelRect().Contains(eventData.position)) return;
  Ray ray = camera->ScreenPointToRay({eventData.position.x, eventData.position.y, 0.0f});
  // The ray spans the camera's visible depth: planes at 1 and 100 give a length of 99.
  float maxDistance = camera->farClipPlane() - camera->nearClipPlane();
  // A layer must be in both masks; the default event mask of -1 has every bit set, so the culling
  // mask alone decides.
  for (const RaycastHit& hit : Physics::RaycastAll(ray, maxDistance, _eventMask & camera->cullingMask())) {
    RaycastResult result;
    result.gameObject = hit.collider->gameObject();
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
