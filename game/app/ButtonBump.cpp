/*
 * Runs both scalings in one sequence, so the shrink waits for the growth; a null transform is
 * ignored.
 */
#include "game/app/ButtonBump.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace brelmoss {

void ButtonBump(engine::Transform *transform) {
  if (!transform) return;
  engine::Tweens::CreateSequence()
      .Append(engine::DOScale(transform, 1.1f, 0.1f))
      .Append(engine::DOScale(transform, 1.0f, 0.1f));
}

}  // namespace brelmoss
