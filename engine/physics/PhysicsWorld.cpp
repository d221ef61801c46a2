/*
 * Keeps the lists of colliders and rigid bodies in play and runs the physics step over them. Each
 * list has a second array beside it, matched by position, and a member remembers its position in
 * _worldIndex, with -1 meaning it is not in the world. Leaving blanks the place instead of
 * shifting the others; the next step closes the gaps before it walks the lists. A step then moves
 * the bodies, pushes them out of what stands still, and last compares trigger contacts, so
 * contacts see the final positions.
 */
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

// Compacts in place, which works because kept never passes i. For [A, null, B], A stays at 0, B
// moves to 1 with its entry beside it and is renumbered, and both arrays shrink to 2.
template <class T, class Beside>
void PhysicsWorld::CloseList(std::vector<T*>& list, std::vector<Beside>& beside) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    T* item = list[i];
    if (!item) continue;
    item->_worldIndex = static_cast<std::int32_t>(kept);
    list[kept] = item;
    beside[kept++] = beside[i];
  }
  list.resize(kept);
  beside.resize(kept);
}

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed, like the engine's World: components left at exit may still leave it.
  static PhysicsWorld* world = new PhysicsWorld;
  return *world;
}

// The hooks call Get() when they run, not here: calling it during construction would re-enter the
// initialization of the static it is filling.
PhysicsWorld::PhysicsWorld() : _gravity(kDefaultGravity) {
  // Physics stands still while scaled time does, as a fixed-step engine would.
  Engine::AddHook(EngineHook::Physics, [] {
    // With a delta of 0 the step is skipped whole, so forces and moves asked for meanwhile wait
    // for the next step.
    if (Time::deltaTime() > 0.0f) Get().Simulate(Time::deltaTime());
  });
  Engine::AddHook(EngineHook::Reset, [] { Get().Reset(); });
  Engine::AddCheck([] { return Get().Validate(); });
}

void PhysicsWorld::Add(Collider& collider) {
  // Joining twice changes nothing, so a collider never holds two places.
  if (collider._worldIndex >= 0) return;
  collider._worldIndex = static_cast<std::int32_t>(_colliders.size());
  _colliders.push_back(&collider);
  // Must grow together with _colliders, since the same index is used for both.
  ColliderRecord& record = _records.emplace_back();
  record.transform = collider.transform();
  record.shape = collider.localShape();
  record.isTrigger = collider._isTrigger;
  record.serial = _nextSerial++;
  record.object = collider.gameObject();
  record.collider = &collider;
  record.colliderRef = &collider;
  record.objectRef = collider.gameObject();
}

void PhysicsWorld::Remove(Collider& collider) {
  if (collider._worldIndex < 0) return;
  // Blanked rather than erased, so that the indexes of the others stay true and a walk in progress
  // keeps its footing.
  _colliders[static_cast<std::size_t>(collider._worldIndex)] = nullptr;
  _records[static_cast<std::size_t>(collider._worldIndex)] = {};
  collider._worldIndex = -1;
  ++_colliderGaps;
}

// The collider must be in the world, as its index is used unchecked. Its serial and place stay as
// they are.
void PhysicsWorld::Reshape(const Collider& collider) {
  ColliderRecord& record = _records[static_cast<std::size_t>(collider._worldIndex)];
  record.shape = collider.localShape();
  record.isTrigger = collider._isTrigger;
}

void PhysicsWorld::Add(Rigidbody& body) {
  if (body._worldIndex >= 0) return;
  body._worldIndex = static_cast<std::int32_t>(_bodies.size());
  _bodies.push_back(&body);
  _bodyAtRest.push_back(false);
  // emplace keeps an entry that is already there, so a second body on the same object is stepped
  // but not indexed. The turn then stays put, because no lookup would give a new answer.
  body._indexed = _bodyOn.emplace(body.gameObject(), &body).second;
  if (body._indexed) ++_bodyIndexTurn;
}

void PhysicsWorld::Remove(Rigidbody& body) {
  if (body._worldIndex < 0) return;
  auto found = _bodyOn.find(body.gameObject());
  // A body that was not the indexed one must leave the other's entry alone.
  if (found != _bodyOn.end() && found->second == &body) {
    _bodyOn.erase(found);
    ++_bodyIndexTurn;
  }
  body._indexed = false;
  _bodies[static_cast<std::size_t>(body._worldIndex)] = nullptr;
  body._worldIndex = -1;
  ++_bodyGaps;
}

void PhysicsWorld::Wake(const Rigidbody& body) { _bodyAtRest[static_cast<std::size_t>(body._worldIndex)] = false; }

Rigidbody* PhysicsWorld::BodyAbove(const GameObject& object) const { return BodyFrom(object.transform()); }

// The cached answer covers the collider's own object, and a null result is cached as well. Parents
// are walked on each call that finds no own body, so a change of parent needs no notice here.
Rigidbody* PhysicsWorld::BodyOf(std::size_t index) {
  if (_bodyOn.empty()) return nullptr;
  ColliderRecord& record = _records[index];
  if (record.bodyIndexTurn != _bodyIndexTurn) {
    auto found = _bodyOn.find(record.object);
    record.ownBody = found != _bodyOn.end() ? found->second : nullptr;
    record.bodyIndexTurn = _bodyIndexTurn;
  }
  return record.ownBody ? record.ownBody : BodyFrom(record.transform->parent());
}

// The walk starts with `at` itself; a null start, such as the parent of a root, gives nullptr.
Rigidbody* PhysicsWorld::BodyFrom(const Transform* at) const {
  if (_bodyOn.empty()) return nullptr;
  for (; at; at = at->parent()) {
    auto found = _bodyOn.find(at->gameObject());
    if (found != _bodyOn.end()) return found->second;
  }
  return nullptr;
}

void PhysicsWorld::Simulate(float dt) {
  // Trigger callbacks run inside the step, and a nested one would close gaps and renumber the
  // lists under the outer walk.
  if (_simulating) {
    Debug::LogError("Physics.Simulate: called from inside a physics step; the step goes on without it.");
    return;
  }
  _simulating = true;
  // From here the lists hold no nulls, which is why the loop below uses each body without checking
  // it.
  CloseGaps();
  // Moving bodies calls no game code, so the list holds still meanwhile.
  bool anyFree = false;
  for (std::size_t i = 0; i < _bodies.size(); ++i) {
    if (_bodyAtRest[i]) continue;
    Rigidbody* body = _bodies[i];
    body->Integrate(dt, _gravity);
    // Integrating took in what was pending; a kinematic body now waits to be sent somewhere.
    _bodyAtRest[i] = body->_isKinematic;
    anyFree = anyFree || !body->_isKinematic;
  }
  // Only bodies that physics moves are pushed out of what stands still: without one, nothing is.
  if (anyFree) _bodyContacts.Resolve(_records, _layerCollisions);
  // Runs even without bodies, since triggers also touch plain colliders.
  _contacts.Step(_records, _layerCollisions, !_bodies.empty());
  _simulating = false;
}

// The counts let a step in which nothing left skip the compaction.
void PhysicsWorld::CloseGaps() {
  if (_colliderGaps > 0) CloseList(_colliders, _records);
  if (_bodyGaps > 0) CloseList(_bodies, _bodyAtRest);
  _colliderGaps = 0;
  _bodyGaps = 0;
}

bool PhysicsWorld::Validate() const {
  bool valid = true;
  // A gap is no fault in itself between steps; what must hold is that the nulls found equal the
  // number counted by Remove.
  std::size_t gaps = 0;
  for (std::size_t i = 0; i < _colliders.size(); ++i) {
    const Collider* collider = _colliders[i];
    if (!collider) {
      ++gaps;
    } else if (collider->_worldIndex != static_cast<std::int32_t>(i)) {
      Debug::LogError("Physics check: a collider of '" + collider->name() + "' has a wrong world index");
      valid = false;
    } else if (i >= _records.size() || _records[i].collider != collider ||
               _records[i].isTrigger != collider->_isTrigger || !(_records[i].shape == collider->localShape())) {
      Debug::LogError("Physics check: the record of a collider of '" + collider->name() +
                      "' does not match its settings");
      valid = false;
    }
  }
  if (_records.size() != _colliders.size()) {
    Debug::LogError("Physics check: the collider list has " + std::to_string(_colliders.size()) + " places and " +
                    std::to_string(_records.size()) + " records");
    valid = false;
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
    // Asks for any body indexed under the object, not this one, because a second body on an object
    // is left out of the index.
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
