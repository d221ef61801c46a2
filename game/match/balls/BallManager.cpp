#include "game/match/balls/BallManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/BallParameters.h"
#include "game/match/balls/ClassicBall.h"

namespace brelmoss {

Ball* BallManager::InstantiateBall(const BallParameters& p) {
  for (const engine::Ref<Ball>& registered : _allBalls) {
    Ball* ball = registered.get();
    if (!ball || !ball->Parameters || ball->Parameters->Id != p.Id || ball->gameObject()->activeSelf()) continue;
    ball->gameObject()->SetActive(true);
    ball->Initialize();
    return ball;
  }
  engine::GameObject* copy = p.Prefab.valid() ? p.Prefab.Instantiate() : nullptr;
  Ball* ball = copy ? copy->GetComponent<Ball>() : nullptr;
  if (!ball) {
    engine::Debug::LogError("Ball power " + p.Id + " has no ball template");
    if (copy) engine::Object::Destroy(copy);
    return nullptr;
  }
  ball->Parameters = p.weak_from_this().lock();
  ball->ReadSettings(p.Settings, p.Id);
  _allBalls.emplace_back(ball);
  const engine::ObjectHandle object = copy->handle();
  if (object.slot >= _madeBySlot.size()) _madeBySlot.resize(object.slot + 1);
  _madeBySlot[object.slot] = {object, ball};
  return ball;
}

Ball* BallManager::MadeBallOn(const engine::GameObject& object) const {
  const engine::ObjectHandle handle = object.handle();
  if (handle.slot >= _madeBySlot.size()) return nullptr;
  const MadeBall& made = _madeBySlot[handle.slot];
  return made.object == handle ? made.ball.get() : nullptr;
}

void BallManager::DestroyBall(Ball& b) {
  if (dynamic_cast<ClassicBall*>(&b) && b.references.rendererContainer) {
    engine::Transform* container = b.references.rendererContainer.get();
    for (int i = 0; i < container->childCount(); ++i) engine::Object::Destroy(container->GetChild(i)->gameObject());
  }
  std::erase_if(_allBalls, [&b](const engine::Ref<Ball>& registered) { return registered.get() == &b; });
  engine::Object::Destroy(b.gameObject());
}

void BallManager::Update() {
  for (std::size_t i = 0; i < _allBalls.size(); ++i) {
    Ball* ball = _allBalls[i].get();
    if (!ball || !ball->gameObject()->activeSelf()) continue;
    ball->OnUpdate();
  }
}

void BallManager::AddDebuffFX(DebuffType type, Ball& b) {
  const bool slow = type == DebuffType::Slow;
  if (!slow && type != DebuffType::Poison) return;
  const engine::PrefabRef& effect = slow ? references.slowFX : references.poisonFX;
  engine::Ref<engine::GameObject>& slot = slow ? b.SlowFX : b.PoisonFX;
  if (slot) engine::Object::Destroy(slot.get());
  slot = nullptr;
  engine::Transform* container = b.references.rendererContainer.get();
  if (effect.empty() || !container) return;
  engine::Transform* parent = container->parent() ? container->parent() : b.transform();
  engine::GameObject* copy = effect.Instantiate(parent);
  if (!copy) return;
  copy->transform()->SetLocalPosition(engine::Vector3(0.0f, 1.3f * container->localScale().y, 0.0f));
  slot = copy;
}

void BallManager::RemoveDebuffFX(DebuffType type, Ball& b) {
  engine::Ref<engine::GameObject>* slot = nullptr;
  if (type == DebuffType::Slow) slot = &b.SlowFX;
  if (type == DebuffType::Poison) slot = &b.PoisonFX;
  if (!slot || !*slot) return;
  engine::Object::Destroy(slot->get());
  *slot = nullptr;
}

void BallManager::PlayPoisonExplosion(const engine::Vector3& position) {
  if (references.poisonExplosionFX.empty()) return;
  references.poisonExplosionFX.Instantiate(position, engine::Quaternion::identity);
}

Ball* BallManager::GetClosetOpponentBalls(int ownerId, const engine::Vector3& position) const {
  Ball* closest = nullptr;
  float closestDistance = 0.0f;
  for (const engine::Ref<Ball>& registered : _allBalls) {
    Ball* ball = registered.get();
    if (!ball || ball->OwnerId() == ownerId) continue;
    const float distance = engine::Vector3::Distance(ball->transform()->position(), position);
    if (!closest || distance < closestDistance) {
      closest = ball;
      closestDistance = distance;
    }
  }
  return closest;
}

}  // namespace brelmoss
