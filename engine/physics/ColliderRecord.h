#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/physics/LocalShape.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What the physics step reads of a collider in the world, kept by the physics world in one array
// in joining order, so that a step reads that array and each collider's transform, not the
// colliders scattered in memory. Written when the collider joins and when its settings change;
// what it names is fixed for as long as the collider stays in the world.
struct ColliderRecord {
  // Every step reads these, for every collider.
  Transform* transform = nullptr;
  LocalShape shape;
  bool isTrigger = false;
  // Issued each time the collider joins the world; orders contacts by joining time.
  std::uint32_t serial = 0;
  GameObject* object = nullptr;
  // These, only for colliders that touch something.
  Collider* collider = nullptr;
  Ref<Collider> colliderRef;
  Ref<GameObject> objectRef;
  // The rigid body on the collider's own object, as the world's index gave it when `bodyIndexTurn`
  // was the index's turn; the index takes a new turn whenever it changes.
  Rigidbody* ownBody = nullptr;
  std::uint32_t bodyIndexTurn = 0;
};

// The record's collider in world space, as its transform stands now: Collider::worldShape() without
// going to the collider, but for a Custom shape.
WorldShape ShapeOf(const ColliderRecord& record);

}  // namespace engine
