#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/routines/Routine.h"

namespace brelmoss {

// Deactivates a pooled effect's object once its particle system's duration has
// passed, counted afresh each time the object is activated.
class DisableParticlesOnComplete : public engine::MonoBehaviour {
 protected:
  void OnEnable() override;

 private:
  engine::Routine DisableWhenComplete(float duration);
};

}  // namespace brelmoss
