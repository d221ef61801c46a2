/*
 * Chains three scale tweens around the transform's current x scale.
 */
#include "game/app/TweenUtils.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace brelmoss::TweenUtils {

void Bump(engine::Transform* transform, const engine::Sequence& tween) {
  // Must precede reading the scale: a bump caught at 1.2 would otherwise become the new resting
  // size.
  tween.Kill(true);
  if (!transform) return;
  const float scale = transform->localScale().x;
  engine::Tweens::CreateSequence()
      .Append(engine::DOScale(transform, 1.2f * scale, 0.1f))
      .Append(engine::DOScale(transform, 0.85f * scale, 0.1f))
      .Append(engine::DOScale(transform, scale, 0.1f));
}

}  // namespace brelmoss::TweenUtils
