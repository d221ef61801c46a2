#pragma once

#include "engine/core/MonoBehaviour.h"

namespace brelmoss {

// Removes a one-shot effect's object once its particle system's duration has
// passed.
class DestroyParticlesOnComplete : public engine::MonoBehaviour {
 protected:
  void Start() override;
};

}  // namespace brelmoss
