/*
 * Restarts a popup's opening from zero scale, first killing the body's running tweens so none
 * fights the growth.
 */
#include "game/app/PopIn.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace brelmoss {

engine::Tween PopIn(engine::Transform& body, float seconds) {
  engine::Tweens::Kill(&body);
  body.SetLocalScale(engine::Vector3::zero);
  return engine::DOScale(&body, 1.0f, seconds);
}

}  // namespace brelmoss
