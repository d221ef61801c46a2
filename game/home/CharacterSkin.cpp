/*
 * Placing, jumping and walking all act on the one container, so each kills the container's running
 * tween before taking over. The two moves turn the figure, start "Walk" and tween; their
 * completion calls Rest, which brings back the resting angles and "Idle". A missing container is
 * logged and the call changes nothing, while a missing animator is skipped silently.
 */
#include "game/home/CharacterSkin.h"

#include "engine/core/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/app/ColorUtils.h"
#include "game/app/MathUtils.h"
#include "game/app/SingletonMB.h"
#include "game/config/ABTestManager.h"

namespace brelmoss {
namespace {

// Shared by jump and walk whatever the distance, so a target twice as far is reached at twice the
// average speed.
constexpr float MoveDuration = 1.0f;
constexpr float JumpPower = 3.0f;

}  // namespace

void CharacterSkin::SetPosition(const engine::Vector3& position) {
  engine::Transform* container = references.container.get();
  if (!container) {
    engine::Debug::LogError("CharacterSkin " + gameObject()->name() + ": no container");
    return;
  }
  // A tween left running would carry the container away from the position set below.
  engine::Tweens::Kill(container);
  container->SetPosition(position);
  container->SetLocalRotation(engine::Quaternion::Euler(CharacterRotation));
  Play("Idle");
}

void CharacterSkin::JumpTo(const engine::Vector3& position) {
  engine::Transform* container = references.container.get();
  if (!container) {
    engine::Debug::LogError("CharacterSkin " + gameObject()->name() + ": no container");
    return;
  }
  // The direction is taken from where the container stands now, so this comes before the new tween
  // starts.
  FaceTowards(position);
  Play("Walk");
  engine::Tweens::Kill(container);
  engine::DOJump(container, position, JumpPower, 1, MoveDuration)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self = engine::Ref<CharacterSkin>(this)] {
        if (self) self->Rest();
      });
}

void CharacterSkin::MoveTo(const engine::Vector3& position) {
  engine::Transform* container = references.container.get();
  if (!container) {
    engine::Debug::LogError("CharacterSkin " + gameObject()->name() + ": no container");
    return;
  }
  FaceTowards(position);
  Play("Walk");
  engine::Tweens::Kill(container);
  engine::DOMove(container, position, MoveDuration).OnComplete([self = engine::Ref<CharacterSkin>(this)] {
    if (self) self->Rest();
  });
}

engine::Vector3 CharacterSkin::GetPosition() const {
  const engine::Transform* container = references.container.get();
  return container ? container->position() : engine::Vector3();
}

void CharacterSkin::SetColor(const engine::Color& color) {
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  // Without an ABTestManager the tint is applied, as in the new variant.
  if (abTests && abTests->OldVersion()) return;
  for (const engine::Ref<engine::Renderer>& renderer : references.renderers) {
    if (renderer) ColorUtils::SetPropertyBlockColor(*renderer, color);
  }
}

// Needs a container; JumpTo and MoveTo check it before calling.
void CharacterSkin::FaceTowards(const engine::Vector3& target) {
  engine::Transform* container = references.container.get();
  const engine::Vector3 offset = target - container->position();
  // Only the turn about the vertical axis is set, so the resting tilt is gone during a move until
  // Rest restores it. A height difference to the target has no effect.
  container->SetLocalRotation(engine::Quaternion::Euler(0.0f, MathUtils::Vector2ToAngle(-offset.x, offset.z), 0.0f));
}

void CharacterSkin::Rest() {
  if (engine::Transform* container = references.container.get())
    container->SetLocalRotation(engine::Quaternion::Euler(CharacterRotation));
  Play("Idle");
}

void CharacterSkin::Play(const char* state) {
  if (engine::Animator* animator = references.animator.get()) animator->Play(state);
}

}  // namespace brelmoss
