/*
 * Places the camera rig on request and, late in each frame, clamps the dragged camera's own
 * transform to the board. A reference may be unset: the setters then log an error and do nothing,
 * while LateUpdate returns silently because Start has already reported the gap once.
 */
#include "game/match/CameraManager.h"

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "engine/math/Mathf.h"
#include "game/config/ABTestManager.h"

namespace brelmoss {

void CameraManager::SetPosition(const engine::Vector3& position) {
  if (!references.cameraContainer) {
    engine::Debug::LogError("CameraManager: no camera container set, the camera is not placed");
    return;
  }
  references.cameraContainer->SetPosition(position);
}

void CameraManager::CanMove(bool canMove) {
  if (!references.CameraDrag) {
    engine::Debug::LogError("CameraManager: no drag component set, the camera cannot be switched on or off");
    return;
  }
  references.CameraDrag->SetEnabled(canMove);
}

void CameraManager::Start() {
  if (!references.cameraTransform)
    engine::Debug::LogError("CameraManager: no camera transform set, the camera is not kept over the board");
}

void CameraManager::LateUpdate() {
  if (!references.cameraTransform) return;
  // Without the A/B holder the code default, the new variant, applies.
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  const float min = abTests && abTests->OldVersion() ? OLD_VERSION_MIN_POSITION : NEW_VERSION_MIN_POSITION;
  engine::Vector3 position = references.cameraTransform->position();
  position.x = engine::Mathf::Clamp(position.x, min, _maxCameraPosition.x);
  // Both z bounds move by min, the upper x bound does not: on a board 60 wide and 40 deep with min
  // -25, x stays within -25 and 60, z within -25 and 15.
  position.z = engine::Mathf::Clamp(position.z, min, _maxCameraPosition.z + min);
  references.cameraTransform->SetPosition(position);
}

void CameraManager::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.cameraContainer);
  map.Remap(references.cameraTransform);
  map.Remap(references.CameraDrag);
}

}  // namespace brelmoss
