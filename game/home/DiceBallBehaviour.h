#pragma once

#include <array>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace brelmoss {

// A ball-skin model that tumbles like a die: at most every 0.4 s it picks one of its six faces at
// random (maybe the one it shows) and turns toward it a little every frame.
class DiceBallBehaviour : public engine::MonoBehaviour {
 public:
  std::array<engine::Vector3, 6> Rotations{{{0.0f, 0.0f, 0.0f},
                                            {90.0f, 0.0f, 0.0f},
                                            {180.0f, 0.0f, 0.0f},
                                            {270.0f, 0.0f, 0.0f},
                                            {0.0f, 0.0f, 90.0f},
                                            {0.0f, 0.0f, 270.0f}}};

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Transform> _cachedTransform;
  // Euler angles of the face it turns to.
  engine::Vector3 goal;
  // Game time of the last pick.
  float time = 0.0f;
};

}  // namespace brelmoss
