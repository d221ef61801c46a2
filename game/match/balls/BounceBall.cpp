/*
 * Moves the ball in a chain of jumps instead of a steady roll. The frame step starts a jump when
 * none is under way and otherwise does nothing. When the jump's tween completes it calls Land,
 * which blasts the landing point, uses up one bounce and either leaves the ball free to jump again
 * or destroys it.
 */
#include "game/match/balls/BounceBall.h"

#include "engine/core/Random.h"
#include "engine/core/ReferenceMap.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/app/MathUtils.h"
#include "game/match/BoardCell.h"
#include "game/match/BoardManager.h"
#include "game/match/balls/Blast.h"

namespace brelmoss {

void BounceBall::OnBallBehaviour() {
  if (_isBouncing) return;
  _isBouncing = true;
  // Without any cell in reach the ball lands where it stands, never at the world's origin.
  const engine::Vector3 from = transform()->position();
  engine::Vector3 target = from;
  if (BoardManager* board = BoardManager::Instance()) {
    // Each try that finds a cell replaces the target, so when none meets a cell of another owner,
    // the last one found is used.
    for (int i = 0; i < TARGET_TRIES; ++i) {
      const engine::Vector2 way = MathUtils::FloatToVector2(static_cast<float>(engine::Random::Range(0, 360)));
      const float distance = engine::Random::Range(3.0f, 5.0f);
      const engine::Vector3 candidate = from + engine::Vector3(way.x, 0.0f, way.y) * distance;
      BoardCell* cell = board->GetCell(candidate, false);
      if (!cell) continue;
      target = candidate;
      if (cell->OwnerId != _ownerId) break;
    }
  }
  // Jumps get lower and quicker as bounces run out: 10 left gives height 3 over 1.5 s, 5 left
  // gives height 2 over 1 s.
  const float left = static_cast<float>(_bounceCount) / 10.0f;
  engine::Tweens::Kill(transform());
  // The tween may complete after the ball is gone, so the callback holds a ref and tests it.
  const engine::Ref<BounceBall> self(this);
  engine::DOJump(transform(), target, engine::Mathf::Lerp(1.0f, 3.0f, left), 1, engine::Mathf::Lerp(0.5f, 1.5f, left))
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, target] {
        if (self) self->Land(target);
      });
  if (references.rendererContainer)
    engine::DOLookAt(references.rendererContainer.get(), target, 0.1f, engine::AxisConstraint::Y);
}

void BounceBall::Land(const engine::Vector3& target) {
  if (IsDying()) return;
  _isBouncing = false;
  --_bounceCount;
  Blast(*this, target, LANDING_RADIUS, LANDING_RADIUS);
  if (bounceParticle) bounceParticle->Play();
  if (references.rendererContainer) engine::Tweens::Kill(references.rendererContainer.get());
  if (_bounceCount <= 0) DestroySelf();
}

void BounceBall::RemapReferences(engine::ReferenceMap& map) {
  Ball::RemapReferences(map);
  map.Remap(bounceParticle);
}

}  // namespace brelmoss
