/*
 * Moves the camera by local-position tweens and, separately, clamps its world position late in
 * each frame. A target beyond the bounds is therefore accepted, and the camera is held at the edge
 * while the tween runs.
 */
#include "game/home/HomeCamera.h"

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace brelmoss {

void HomeCamera::UpdateCameraPosition(const engine::Vector2& point, float duration) {
  engine::Transform* camera = references.cameraTransform.get();
  if (!camera) {
    engine::Debug::LogError("HomeCamera: no camera to move");
    return;
  }
  const engine::Vector3 target(point.x, camera->localPosition().y, point.y - Distance);
  // A tween still running would keep pulling the camera to its old target, even after an immediate
  // placement.
  engine::Tweens::Kill(camera);
  if (duration <= 0.0f) {
    camera->SetLocalPosition(target);
    return;
  }
  engine::DOLocalMove(camera, target, duration);
}

void HomeCamera::LateUpdate() {
  engine::Transform* camera = references.cameraTransform.get();
  if (!camera) return;
  engine::Vector3 position = camera->position();
  // Height is left alone; only x and z are limited.
  position.x = engine::Mathf::Clamp(position.x, references.minCameraPosition.x, references.maxCameraPosition.x);
  position.z = engine::Mathf::Clamp(position.z, references.minCameraPosition.z, references.maxCameraPosition.z);
  camera->SetPosition(position);
}

void HomeCamera::RemapReferences(engine::ReferenceMap& map) { map.Remap(references.cameraTransform); }

}  // namespace brelmoss
