/*
 * Gathers the solid colliders into parallel buffers, has the broad phase list the pairs whose
 * bounds touch, turns those of a moving and a still collider into pushes, then moves each pushed
 * body once. One index means the same collider in _entries, _shapes, _bodies and _layers. The
 * shapes are taken before anything moves, so every depth refers to the positions at the start of
 * the call.
 */
#include "engine/physics/BodyContacts.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapePenetration.h"

namespace engine {

void BodyContacts::Resolve(const std::vector<ColliderRecord>& records, const LayerCollisions& layers) {
  _entries.clear();
  _shapes.clear();
  _bodies.clear();
  _layers.clear();
  bool anyMoving = false;
  PhysicsWorld& world = PhysicsWorld::Get();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ColliderRecord& record = records[i];
    if (record.isTrigger) continue;
    // i counts records, triggers included; the buffers fall behind it once a trigger is skipped.
    Rigidbody* body = world.BodyOf(i);
    bool moving = body && !body->isKinematic();
    anyMoving = anyMoving || moving;
    _shapes.push_back(ShapeOf(record));
    Bounds bounds = _shapes.back().bounds();
    _entries.push_back({bounds.min(), bounds.max(), moving});
    _bodies.push_back(moving ? body : nullptr);
    _layers.push_back(record.object->layer());
  }
  if (!anyMoving) return;

  _broadPhase.FindPairs(_entries, _pairs);
  _pushes.clear();
  for (auto [i, j] : _pairs) {
    Rigidbody* first = _bodies[static_cast<std::size_t>(i)];
    Rigidbody* second = _bodies[static_cast<std::size_t>(j)];
    if (first && second) continue;
    if (!layers.Collide(_layers[static_cast<std::size_t>(i)], _layers[static_cast<std::size_t>(j)])) continue;
    // The broad phase keeps only pairs with a seeker, here a moving collider, so when first is
    // null second is not.
    int mover = first ? i : j;
    int still = first ? j : i;
    Vector3 normal;
    float depth = 0.0f;
    if (!Penetration(_shapes[static_cast<std::size_t>(mover)], _shapes[static_cast<std::size_t>(still)], normal,
                     depth)) {
      continue;
    }
    _pushes.push_back({_bodies[static_cast<std::size_t>(mover)], normal, depth});
  }

  // A body resting on several colliders is pushed once, not once per collider: its deepest push
  // goes first, and each later one only adds what the pushes so far leave along its normal.
  // Bodies go in the order they joined the world.
  std::stable_sort(_pushes.begin(), _pushes.end(), [](const Push& a, const Push& b) {
    // Puts a body's pushes side by side, as the loop below needs; the index, unlike an address,
    // gives the same order on every run.
    if (a.body != b.body) return a.body->_worldIndex < b.body->_worldIndex;
    return a.depth > b.depth;
  });
  for (std::size_t first = 0; first < _pushes.size();) {
    Rigidbody* body = _pushes[first].body;
    Vector3 moved;
    Vector3 velocity = body->velocity();
    std::size_t next = first;
    for (; next < _pushes.size() && _pushes[next].body == body; ++next) {
      const Vector3& normal = _pushes[next].normal;
      // With normal (0, 1, 0) and depths 0.3 and 0.2, the second push leaves 0.2 - 0.3 = -0.1 and
      // adds nothing. This counts on normals of length one.
      float remaining = _pushes[next].depth - Vector3::Dot(moved, normal);
      if (remaining > 0.0f) moved += normal * remaining;
      // Velocity (3, -2, 0) against normal (0, 1, 0) becomes (3, 0, 0); motion already leaving the
      // surface is kept.
      float inward = Vector3::Dot(velocity, normal);
      if (inward < 0.0f) velocity -= normal * inward;
    }
    Transform& at = *body->transform();
    at.SetPosition(at.position() + moved);
    body->SetVelocity(velocity);
    first = next;
  }
}

}  // namespace engine
