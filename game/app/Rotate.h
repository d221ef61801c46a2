#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace brelmoss {

// Spins its object about an axis of its own space.
class Rotate : public engine::MonoBehaviour {
 public:
  // Degrees per second.
  float speed = 0.0f;
  // The axis.
  engine::Vector3 eulerAngles;

 protected:
  void Update() override;
};

}  // namespace brelmoss
