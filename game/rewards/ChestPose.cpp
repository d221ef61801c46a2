/*
 * Poses the chest's lids in code from the animator's current state. LateUpdate turns the state's
 * name and progress into one lift and one tilt, then writes both to each lid that still exists.
 */
#include "game/rewards/ChestPose.h"

#include <algorithm>
#include <numbers>

#include "engine/core/ReferenceMap.h"
#include "engine/math/Mathf.h"

namespace brelmoss {
namespace {

// Degrees the lid tips back when fully open.
constexpr float OpenTilt = 20.0f;
constexpr float BumpHop = 0.3f;

}  // namespace

void ChestPose::LateUpdate() {
  const engine::Animator* animator = Animator.get();
  if (!animator) return;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
  // Clamped so that a finished Open holds its full pose. Halfway through, with OpenLift at 0.8, a
  // lid is 0.4 up and tilted 10 degrees.
  const float t = engine::Mathf::Clamp01(state.normalizedTime);
  float lift = 0.0f;
  float tilt = 0.0f;
  if (state.IsName("Open")) {
    lift = OpenLift * t;
    tilt = OpenTilt * t;
  } else if (state.IsName("Bump")) {
    // Half a sine wave: 0 at both ends and 0.3 in the middle, so the lid lands where it started.
    lift = BumpHop * std::sin(std::numbers::pi_v<float> * t);
  }
  for (const engine::Ref<engine::Transform>& held : Lids) {
    engine::Transform* lid = held.get();
    if (!lid) continue;
    const engine::Vector3 at = lid->localPosition();
    lid->SetLocalPosition({at.x, ShutHeight + lift, at.z});
    lid->SetLocalEulerAngles({0.0f, 0.0f, tilt});
  }
}

void ChestPose::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(Animator);
  map.Remap(Lids);
}

}  // namespace brelmoss
