/*
 * Ends a mine in one of two ways: Destroy shrinks it away quietly, while a trigger contact with an
 * enemy ball sets it off at once. In the second case the ability is told the mine's position.
 */
#include "game/match/towers/Mine.h"

#include "engine/core/Object.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/match/balls/Ball.h"
#include "game/match/towers/TowerMilitary.h"

namespace brelmoss {

namespace {

constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void Mine::SetOwner(int ownerId, TowerMilitary* ability) {
  _owner = ownerId;
  _ability = ability;
}

void Mine::Destroy(float delay) {
  // The tween's callback tests this reference, since the mine may go off before the shrinking
  // ends.
  engine::Ref<engine::GameObject> self(gameObject());
  engine::DOScale(transform(), 0.0f, kShrinkSeconds).SetDelay(delay).OnComplete([self] {
    if (engine::GameObject* mine = self.get()) engine::Object::Destroy(mine);
  });
}

void Mine::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Ball")) return;
  Ball* ball = other.GetComponentInParent<Ball>(true);
  // A mine stays in place until its pending destruction is carried out; this test lets it kill one
  // ball, not a second touching it meanwhile.
  if (!ball || ball->OwnerId() == _owner || ball->IsDying() || gameObject()->isDestroyPending()) return;
  if (engine::GameObject* explosion = References.Explosion.get()) {
    // Taken out of the mine first, or it would vanish with it.
    explosion->transform()->SetParent(nullptr, true);
    explosion->SetActive(true);
  }
  ball->DestroyBallFromEffect(_owner, true);
  if (TowerMilitary* ability = _ability.get()) ability->DestroyMine(transform()->position());
  engine::Object::Destroy(gameObject());
}

void Mine::RemapReferences(engine::ReferenceMap& map) { map.Remap(References.Explosion); }

}  // namespace brelmoss
