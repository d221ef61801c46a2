#include "engine/physics/PhysicsWorld.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};

}  // namespace

template <class T>
void PhysicsWorld::CloseList(std::vector<T*>& list) {
  std::size_t kept = 0;
  for (T* item : list) {
    if (!item) continue;
    item->_worldIndex = static_cast<std::int32_t>(kept);
    list[kept++] = item;
  }
  list.resize(kept);
}

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed, like the engine's World: components left at exit may still leave it.
  static PhysicsWorld* world = new PhysicsWorld;
  return *world;
}

PhysicsWorld::PhysicsWorld() : _gravity(kDefaultGravity) {
  // Physics stands still while scaled time does, as a fixed-step engine would.
  Engine::AddHook(EngineHook::Physics, [] {
    if (Time::deltaTime() > 0.0f) Get().Simulate(Time::deltaTime());
  });
  Engine::AddHook(EngineHook::Reset, [] { Get().Reset(); });
  Engine::AddCheck([] { return Get().Validate(); });
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider._worldIndex >= 0) return;
  collider._worldIndex = static_cast<std::int32_t>(_colliders.size());
  collider._serial = _nextSerial++;
  _colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  if (collider._worldIndex < 0) return;
  _colliders[static_cast<std::size_t>(collider._worldIndex)] = nullptr;
  collider._worldIndex = -1;
  ++_colliderGaps;
}

void PhysicsWorld::Add(Rigidbody& body) {
  if (body._worldIndex >= 0) return;
  body._worldIndex = static_cast<std::int32_t>(_bodies.size());
  _bodies.push_back(&body);
  body._indexed = _bodyOn.emplace(body.gameObject(), &body).second;
}

void PhysicsWorld::Remove(Rigidbody& body) {
  if (body._worldIndex < 0) return;
  auto found = _bodyOn.find(body.gameObject());
  if (found != _bodyOn.end() && found->second == &body) _bodyOn.erase(found);
  body._indexed = false;
  _bodies[static_cast<std::size_t>(body._worldIndex)] = nullptr;
  body._worldIndex = -1;
  ++_bodyGaps;
}

Rigidbody* PhysicsWorld::BodyAbove(const GameObject& object) const {
  if (_bodyOn.empty()) return nullptr;
  for (const Transform* at = object.transform(); at; at = at->parent()) {
    auto found = _bodyOn.find(at->gameObject());
    if (found != _bodyOn.end()) return found->second;
  }
  return nullptr;
}

void PhysicsWorld::Simulate(float dt) {
  if (_simulating) {
    Debug::LogError("Physics.Simulate: called from inside a physics step; the step goes on without it.");
    return;
  }
  _simulating = true;
  CloseGaps();
  // Moving bodies calls no game code, so the list holds still meanwhile.
  for (Rigidbody* body : _bodies) body->Integrate(dt, _gravity);
  if (!_bodies.empty()) _bodyContacts.Resolve(_colliders, _layerCollisions);
  _contacts.Step(_colliders, _layerCollisions, !_bodies.empty());
  _simulating = false;
}

void PhysicsWorld::CloseGaps() {
  if (_colliderGaps > 0) CloseList(_colliders);
  if (_bodyGaps > 0) CloseList(_bodies);
  _colliderGaps = 0;
  _bodyGaps = 0;
}

bool PhysicsWorld::Validate() const {
  bool valid = true;
  std::size_t gaps = 0;
  for (std::size_t i = 0; i < _colliders.size(); ++i) {
    const Collider* collider = _colliders[i];
    if (!collider) {
      ++gaps;
    } else if (collider->_worldIndex != static_cast<std::int32_t>(i)) {
      Debug::LogError("Physics check: a collider of '" + collider->name() + "' has a wrong world index");
      valid = false;
    }
  }
  if (gaps != _colliderGaps) {
    Debug::LogError("Physics check: the collider list has " + std::to_string(gaps) + " gaps, not " +
                    std::to_string(_colliderGaps));
    valid = false;
  }
  for (std::size_t i = 0; i < _bodies.size(); ++i) {
    const Rigidbody* body = _bodies[i];
    if (body && body->_worldIndex != static_cast<std::int32_t>(i)) {
      Debug::LogError("Physics check: the rigid body of '" + body->name() + "' has a wrong world index");
      valid = false;
    }
    if (body && !_bodyOn.contains(body->gameObject())) {
      Debug::LogError("Physics check: the rigid body of '" + body->name() + "' is missing from the body index");
      valid = false;
    }
  }
  return valid;
}

void PhysicsWorld::Reset() {
  // Every object is gone by now, and each left the lists as it went.
  CloseGaps();
  _contacts.Clear();
  _nextSerial = 1;
  _gravity = kDefaultGravity;
  _queriesHitTriggers = true;
  _layerCollisions.Reset();
}

}  // namespace engine
