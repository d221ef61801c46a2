#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchCamera.h"
#include "engine/math/Vector3.h"
#include "game/app/SingletonMB.h"

namespace brelmoss {

// The match camera: placed on the local player at set-up, then moved by the player's drags and
// kept over the board. The rig is a container carrying the camera; the container is placed, the
// camera is dragged.
class CameraManager : public SingletonMB<CameraManager> {
 public:
  // Lowest x and z the camera may reach, per variant. The upper z bound is shifted by the same
  // amount because the tilted camera sits behind the ground it shows.
  static constexpr float OLD_VERSION_MIN_POSITION = -10.0f;
  static constexpr float NEW_VERSION_MIN_POSITION = -25.0f;

  struct EditorReferences {
    // Moved to a position by SetPosition.
    engine::Ref<engine::Transform> cameraContainer;
    // The camera's own transform, moved by the drags and clamped.
    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<engine::TouchCamera> CameraDrag;
  };

  EditorReferences references;

  // Puts the camera container's world position at `position`.
  void SetPosition(const engine::Vector3& position);
  // The clamp's upper bound: (board width, 0, board height) once the match is set up.
  const engine::Vector3& MaxCameraPosition() const { return _maxCameraPosition; }
  void SetMaxCameraPosition(const engine::Vector3& position) { _maxCameraPosition = position; }
  // Switches the drag component on or off.
  void CanMove(bool canMove);

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Start() override;
  // After every update and tween of the frame, so a drag or a move never shows outside the board:
  // the camera keeps its height, x stays within [min, max.x] and z within [min, max.z + min],
  // min being the variant's lowest position.
  void LateUpdate() override;

 private:
  engine::Vector3 _maxCameraPosition;
};

}  // namespace brelmoss
