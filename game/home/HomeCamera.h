#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace brelmoss {

// The home map's camera: glides in front of a point of the map and stays inside its bounds.
class HomeCamera : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::Transform> cameraTransform;
    // Only x and z bound the camera.
    engine::Vector3 minCameraPosition;
    engine::Vector3 maxCameraPosition;
  };
  // How far in front of the point the camera stands.
  static constexpr float Distance = 90.0f;

  EditorReferences references;

  // Tweens the camera's local position to (point.x, its own y, point.y - Distance) over `duration`
  // seconds; 0 places it at once. `point` is a map point as (x, depth).
  void UpdateCameraPosition(const engine::Vector2& point, float duration);
  // The right bound.
  void SetMaxX(float x) { references.maxCameraPosition.x = x; }

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  // Clamps the camera's world x and z into the bounds, after every move of the frame.
  void LateUpdate() override;
};

}  // namespace brelmoss
