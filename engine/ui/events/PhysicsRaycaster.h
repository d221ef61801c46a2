#pragma once

// Lets 3D objects receive pointer events (a tap on a world-map tile): on a camera's object, it casts
// the pointer's ray from that camera into the scene. The casting itself belongs to the physics
// layer, which installs it with SetSceneRaycast; until then this raycaster finds nothing.

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/ui/events/BaseRaycaster.h"

namespace engine {

class PhysicsRaycaster : public BaseRaycaster {
 public:
  struct SceneHit {
    // The object that should receive the events: the collider's object.
    Ref<GameObject> gameObject;
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
  };
  // Every hit along the ray up to maxDistance on the layers of layerMask (bit n = layer n).
  using SceneRaycast = std::function<std::vector<SceneHit>(const Ray& ray, float maxDistance, int layerMask)>;
  static void SetSceneRaycast(SceneRaycast raycast);

  // Layers that receive events; the camera's culling mask applies as well.
  int eventMask() const { return _eventMask; }
  void SetEventMask(int mask) { _eventMask = mask; }

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;

 protected:
  void OnEnable() override;

 private:
  int _eventMask = -1;
};

}  // namespace engine
