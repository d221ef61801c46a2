/*
 * Animates a ball's model through tweens and the frame clock; a missing model is simply left
 * alone.
 */
#include "game/match/balls/BallModelMotion.h"

#include <numbers>

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace brelmoss {

namespace {

const engine::Vector3 kSquashScale(1.1f, 1.0f, 0.7f);
constexpr float kSquashSeconds = 0.5f;

}  // namespace

void Squash(engine::Transform* model) {
  if (!model) return;
  // A squash still springing back would keep writing the scale, so it is stopped before the flat
  // scale is set.
  engine::Tweens::Kill(model);
  model->SetLocalScale(kSquashScale);
  engine::DOScale(model, 1.0f, kSquashSeconds).SetEase(engine::Ease::OutElastic);
}

void RollingSpin(engine::Transform* model, float step) {
  if (!model) return;
  const float degrees = step * 2.0f * std::numbers::pi_v<float> * 360.0f * engine::Time::deltaTime();
  model->Rotate(engine::Vector3::right, degrees, engine::Space::Self);
}

}  // namespace brelmoss
