#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace brelmoss {

// The chest's animation clips: poses its lids after the state its animator plays — shut on
// "Idle", lifted and tipped back over "Open", a hop on "Bump".
class ChestPose : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Animator> Animator;
  // One lid per look, posed from where it rests.
  std::vector<engine::Ref<engine::Transform>> Lids;
  // A lid's resting height, and how far it rises when open (in the chest's units).
  float ShutHeight = 0.0f;
  float OpenLift = 0.8f;

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void LateUpdate() override;
};

}  // namespace brelmoss
