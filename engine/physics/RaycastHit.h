#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray met. The pointers hold for the call that got the hit, like any raw pointer.
struct RaycastHit {
  // Where the ray entered the collider, in world space.
  Vector3 point;
  // The collider's outward surface normal at the point.
  Vector3 normal;
  // From the ray's origin to the point.
  float distance = 0.0f;
  Collider* collider = nullptr;
  // The collider's rigid body, if it has one.
  Rigidbody* rigidbody = nullptr;
  // The rigid body's transform when there is one, else the collider's.
  Transform* transform = nullptr;
  // On a mesh collider: the triangle met, its corners at 3 × triangleIndex in the mesh's triangle
  // list, and the weights of those three corners at the point (they sum to 1). Other shapes give
  // -1 and zero weights.
  int triangleIndex = -1;
  Vector3 barycentricCoordinate;
};

}  // namespace engine
