#pragma once

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// The physics facade: settings, queries and the step.
//
// The step runs once a frame, after Start and before Update, while scaled time moves: rigid bodies
// move and come to rest on what stands still (see Rigidbody), then the trigger contacts between
// colliders where they now stand are compared with the last step's. A trigger touches any
// collider, with or without a rigid body; two colliders that are not triggers raise nothing. OnTriggerExit goes out first for pairs that ended (they parted,
// or a collider was disabled, its object deactivated or destroyed), then OnTriggerEnter for new
// pairs and OnTriggerStay for continuing ones, pair by pair in the order the colliders were
// enabled. Each message reaches every component of the collider's object and, when the collider
// belongs to a rigid body on another object, of that object too; the argument is the other
// collider. A side whose object is gone or inactive hears nothing, and nobody hears of a collider
// that is gone: so a destroyed collider's own object still hears the pair end, its partner does
// not. A collider created or enabled during a step or during Update first touches at the next
// step, with OnTriggerEnter. Destroy inside a callback is deferred to the end of the frame as
// everywhere; the doomed components get no further callbacks.
//
// Queries see every enabled collider on an active object as its transform stands at the call.
// A ray that starts inside a collider does not hit that collider.
class Physics {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;

  // (0, -9.81, 0) unless changed; Engine::Reset puts it back.
  static Vector3 gravity();
  static void SetGravity(const Vector3& gravity);
  // Whether queries report triggers under QueryTriggerInteraction::UseGlobal; true unless
  // changed; Engine::Reset puts it back.
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Keeps colliders on the two layers (0..31; the same one twice for a layer with itself) from
  // touching in the step: no trigger contacts, no resting on each other. Queries are not
  // affected; they take their own layer mask. Every pair touches unless told otherwise;
  // Engine::Reset puts that back.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // The nearest collider the ray enters within maxDistance, on a layer of layerMask. Equally near
  // colliders go to the one enabled first.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  // Every collider the ray enters within maxDistance, nearest first.
  static std::vector<RaycastHit> RaycastAll(
      const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  // The colliders touching the sphere, in the order they were enabled.
  static std::vector<Collider*> OverlapSphere(
      const Vector3& center, float radius, int layerMask = AllLayers,
      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

  // One step of `dt` seconds, as the engine runs each frame. For tools and measurements; not from
  // inside a step (it logs an error there).
  static void Simulate(float dt);
};

}  // namespace engine
