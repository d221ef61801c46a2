#pragma once

#include "engine/core/MonoBehaviour.h"

namespace brelmoss {

// A developer's random-board check: when it starts, the scene's board grows a random board from an
// 8 × 8 start in 4 iterations.
class TestGenerator : public engine::MonoBehaviour {
 protected:
  void Start() override;
};

}  // namespace brelmoss
