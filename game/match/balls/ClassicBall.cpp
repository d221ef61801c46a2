#include "game/match/balls/ClassicBall.h"

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace brelmoss {

namespace {

const engine::Vector3 kSquashScale(1.1f, 1.0f, 0.7f);
constexpr float kSquashSeconds = 0.5f;

}  // namespace

void ClassicBall::SetDirection(const engine::Vector3& direction) {
  Ball::SetDirection(direction);
  engine::Transform* model = references.rendererContainer.get();
  if (!model) return;
  engine::Tweens::Kill(model);
  model->SetLocalScale(kSquashScale);
  engine::DOScale(model, 1.0f, kSquashSeconds).SetEase(engine::Ease::OutElastic);
}

void ClassicBall::OnBallBehaviour() {
  ConvertAndBounceStep(GetCurrentSpeed() * engine::Time::deltaTime() * (1.0f + _extraSpeed));
}

}  // namespace brelmoss
