/*
 * Turns the model in two steps per frame: Update picks a new goal when the last pick is old
 * enough, then blends the current rotation toward it.
 */
#include "game/home/DiceBallBehaviour.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

namespace brelmoss {
namespace {

constexpr float PickInterval = 0.4f;
constexpr float TurnRate = 10.0f;

}  // namespace

void DiceBallBehaviour::Start() { _cachedTransform = transform(); }

void DiceBallBehaviour::Update() {
  engine::Transform* cached = _cachedTransform.get();
  if (!cached) return;
  if (engine::Time::time() - time > PickInterval) {
    goal = Rotations[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Rotations.size())))];
    time = engine::Time::time();
  }
  // A 0.02 s frame covers 0.2 of the remaining turn; from 0.1 s up the cap lands exactly on the
  // goal.
  const float factor = std::min(engine::Time::deltaTime() * TurnRate, 1.0f);
  cached->SetLocalRotation(engine::Quaternion::Lerp(cached->localRotation(), engine::Quaternion::Euler(goal), factor));
}

}  // namespace brelmoss
