#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/BodyContacts.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/LayerCollisions.h"
#include "engine/physics/TriggerContacts.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// The colliders and rigid bodies in play, in the order they joined, and the physics step the
// engine runs before Update. Engine code; the game goes through Physics. Created on first use,
// when it plugs its step into the engine's frame; Engine::Reset empties it.
class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  // Joining and leaving follow OnEnable and OnDisable (or the component's end).
  void Add(Collider& collider);
  void Remove(Collider& collider);
  // After a change of the collider's shape or trigger setting.
  void Reshape(const Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  // After the body was given something to do at the next step.
  void Wake(const Rigidbody& body);

  // The colliders in joining order; entries of colliders that left are nullptr.
  const std::vector<Collider*>& colliders() const { return _colliders; }
  // The body in the world on `object` or on its nearest parent that has one.
  Rigidbody* BodyAbove(const GameObject& object) const;
  // The same for the collider at `index` in the list, its own object's body looked up only when
  // the index changed since it last was.
  Rigidbody* BodyOf(std::size_t index);

  // Moves the rigid bodies by `dt` seconds and out of what stands still, then finds and delivers
  // the trigger contacts. A call from inside a step (a trigger callback) logs an error and does
  // nothing.
  void Simulate(float dt);

  const Vector3& gravity() const { return _gravity; }
  void SetGravity(const Vector3& gravity) { _gravity = gravity; }
  LayerCollisions& layerCollisions() { return _layerCollisions; }
  bool queriesHitTriggers() const { return _queriesHitTriggers; }
  void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

  // Checks that every collider and body in the lists knows its place there, logging each fault;
  // see Engine::Validate.
  bool Validate() const;

 private:
  PhysicsWorld();
  void Reset();
  void CloseGaps();
  // Drops a list's gaps, renumbering what stays, and keeps the array beside it in step.
  template <class T, class Beside>
  void CloseList(std::vector<T*>& list, std::vector<Beside>& beside);
  Rigidbody* BodyFrom(const Transform* at) const;

  std::vector<Collider*> _colliders;
  // Beside each place in _colliders, what the step reads of its collider.
  std::vector<ColliderRecord> _records;
  std::vector<Rigidbody*> _bodies;
  // Beside each place in _bodies, whether the step can pass the body by: a kinematic body that
  // has not been sent anywhere has nothing to do, and there are many of them.
  std::vector<std::uint8_t> _bodyAtRest;
  // Looked up, never walked: the order of a hash map does not matter here.
  std::unordered_map<const GameObject*, Rigidbody*> _bodyOn;
  // Moves on whenever _bodyOn changes; a record's own body is good while it holds this turn.
  std::uint32_t _bodyIndexTurn = 1;
  std::size_t _colliderGaps = 0;
  std::size_t _bodyGaps = 0;
  std::uint32_t _nextSerial = 1;
  BodyContacts _bodyContacts;
  TriggerContacts _contacts;
  LayerCollisions _layerCollisions;
  Vector3 _gravity;
  bool _queriesHitTriggers = true;
  bool _simulating = false;
};

}  // namespace engine
