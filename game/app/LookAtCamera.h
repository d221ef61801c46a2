#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace brelmoss {

// Keeps an object facing along the line from the camera through it, world up as up, after every
// other update of the frame.
class LookAtCamera : public engine::MonoBehaviour {
 public:
  // The main camera's transform when not set.
  engine::Ref<engine::Transform> mainCamera;
  // Its own transform when not set.
  engine::Ref<engine::Transform> myTransform;

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace brelmoss
