#pragma once

#include "engine/core/MonoBehaviour.h"

namespace brelmoss {

// Marks an object as a developer tool: in a build that is not a debug build the object switches
// itself off when it wakes, and everything below it with it.
class DevelopmentModeOnly : public engine::MonoBehaviour {
 protected:
  void Awake() override;
};

}  // namespace brelmoss
