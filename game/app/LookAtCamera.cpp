/*
 * Fills unset references once on waking, then turns the object in each late update, doing nothing
 * while either reference is empty.
 */
#include "game/app/LookAtCamera.h"

#include "engine/core/ReferenceMap.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace brelmoss {

void LookAtCamera::Awake() {
  if (!mainCamera) {
    if (engine::Camera* camera = engine::Camera::main()) mainCamera = camera->transform();
  }
  if (!myTransform) myTransform = transform();
}

void LookAtCamera::LateUpdate() {
  if (!mainCamera || !myTransform) return;
  // Object minus camera, so the forward axis points away from the viewer.
  myTransform->SetRotation(engine::Quaternion::LookRotation(myTransform->position() - mainCamera->position()));
}

void LookAtCamera::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(mainCamera);
  map.Remap(myTransform);
}

}  // namespace brelmoss
