#include "game/match/balls/BallManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/FetchLines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "game/match/BoardManager.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/BallParameters.h"
#include "game/match/balls/ClassicBall.h"

namespace brelmoss {

BallManager::BallManager(const BallManager& other) : SingletonMB<BallManager>(other), references(other.references) {}

BallManager::~BallManager() {
  for (Ball* ball : _madeBalls) ball->_madeBy = nullptr;
}

void BallManager::ForgetMade(Ball& ball) {
  if (ball._inUpdateOrder) {
    const auto listed = std::find(_updateOrder.begin(), _updateOrder.end(), &ball);
    if (listed != _updateOrder.end()) *listed = nullptr;
  }
  // The entries stay, without their ball, so the probe runs through them to the others.
  for (const engine::ObjectHandle collider : ball._madeColliders) {
    for (std::size_t at = MadeIndex(collider.slot); _made[at].collider.generation != 0; at = (at + 1) & (_made.size() - 1)) {
      if (_made[at].collider != collider) continue;
      if (_made[at].ball == &ball) _made[at].ball = nullptr;
      break;
    }
  }
  Ball* last = _madeBalls.back();
  _madeBalls[ball._madeIndex] = last;
  last->_madeIndex = ball._madeIndex;
  _madeBalls.pop_back();
}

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
  _updateOrder.push_back(ball);
  ball->_inUpdateOrder = true;
  ball->_madeBy = this;
  ball->_madeIndex = _madeBalls.size();
  _madeBalls.push_back(ball);
  RememberMade(*ball);
  return ball;
}

std::size_t BallManager::MadeIndex(std::uint32_t slot) const {
  // Multiplied so that slots taken at a regular stride do not fall into one run of the table.
  return static_cast<std::size_t>((slot * 2654435769u) >> 8) & (_made.size() - 1);
}

void BallManager::InsertMade(engine::ObjectHandle collider, Ball& ball) {
  std::size_t at = MadeIndex(collider.slot);
  while (_made[at].collider.generation != 0 && _made[at].collider != collider) at = (at + 1) & (_made.size() - 1);
  if (_made[at].collider.generation == 0) ++_madeCount;
  _made[at] = {collider, &ball};
  ball._madeColliders.push_back(collider);
}

void BallManager::RememberMade(Ball& ball) {
  // A contact with a collider found here counts as a contact with a ball without its tag being
  // read: a ball whose object is not tagged as one is left to that reading.
  if (!ball.CompareTag("Ball")) return;
  const std::vector<engine::Collider*> colliders = ball.GetComponents<engine::Collider>();
  if (2 * (_madeCount + colliders.size()) > _made.size()) {
    std::vector<MadeBall> live;
    // Balls left out (unregistered, not yet freed) keep handles the new table does not hold.
    for (Ball* made : _madeBalls) made->_madeColliders.clear();
    for (Ball* made : _updateOrder) {
      if (!made || made == &ball || !made->CompareTag("Ball")) continue;
      for (engine::Collider* collider : made->GetComponents<engine::Collider>()) live.push_back({collider->handle(), made});
    }
    std::size_t capacity = 64;
    while (capacity < 4 * (live.size() + colliders.size())) capacity *= 2;
    _made.assign(capacity, MadeBall{});
    _madeCount = 0;
    for (const MadeBall& entry : live) InsertMade(entry.collider, *entry.ball);
  }
  for (engine::Collider* collider : colliders) InsertMade(collider->handle(), ball);
}

Ball* BallManager::BallOfCollider(const engine::Collider& collider) const {
  if (_made.empty()) return nullptr;
  const engine::ObjectHandle handle = collider.handle();
  for (std::size_t at = MadeIndex(handle.slot);; at = (at + 1) & (_made.size() - 1)) {
    const MadeBall& entry = _made[at];
    if (entry.collider == handle) return entry.ball;
    if (entry.collider.generation == 0) return nullptr;
  }
}

void BallManager::DestroyBall(Ball& b) {
  if (dynamic_cast<ClassicBall*>(&b) && b.references.rendererContainer) {
    engine::Transform* container = b.references.rendererContainer.get();
    for (int i = 0; i < container->childCount(); ++i) engine::Object::Destroy(container->GetChild(i)->gameObject());
  }
  // Compared by handle: the other balls' objects are not reached for.
  const auto registered = std::find_if(_allBalls.begin(), _allBalls.end(),
                                       [handle = b.handle()](const engine::Ref<Ball>& ball) { return ball.handle() == handle; });
  if (registered != _allBalls.end()) {
    _updateOrder.erase(_updateOrder.begin() + (registered - _allBalls.begin()));
    _allBalls.erase(registered);
    b._inUpdateOrder = false;
  }
  engine::Object::Destroy(b.gameObject());
}

namespace {

// How many balls ahead the update asks for memory, in three stages, each needing what the one
// before brought: the ball's fields, then its object, then its transform.
constexpr std::size_t kFetchFieldsAhead = 12;
constexpr std::size_t kFetchObjectAhead = 8;
constexpr std::size_t kFetchTransformAhead = 4;

// The bytes of a ball from its start to the end of what its step reads each frame.
std::size_t HotBytes(const Ball& ball) {
  return static_cast<std::size_t>(reinterpret_cast<const char*>(&ball.references.speed + 1) -
                                  reinterpret_cast<const char*>(&ball));
}

}  // namespace

void BallManager::Update() {
  // Each ball's update waits on memory scattered over the heap (the ball, its object, its
  // transform); fetching ahead lets those waits overlap with the balls before.
  const auto ahead = [this](std::size_t i, std::size_t distance) -> const Ball* {
    return i + distance < _updateOrder.size() ? _updateOrder[i + distance] : nullptr;
  };
  // No ball's update adds, removes or switches off a board, so the board found now holds for the pass.
  _passBoard = BoardManager::Instance();
  for (std::size_t i = 0; i < _updateOrder.size(); ++i) {
    if (const Ball* next = ahead(i, kFetchFieldsAhead)) engine::FetchLines(next, HotBytes(*next));
    if (const Ball* next = ahead(i, kFetchObjectAhead)) engine::FetchLines(next->gameObject(), sizeof(engine::GameObject));
    if (const Ball* next = ahead(i, kFetchTransformAhead)) engine::FetchLines(next->transform(), sizeof(engine::Transform));
    Ball* ball = _updateOrder[i];
    if (!ball || !ball->gameObject()->activeSelf()) continue;
    ball->OnUpdate();
  }
  _passBoard = nullptr;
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
  for (Ball* ball : _updateOrder) {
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
