/*
 * Answers scene queries and passes settings and steps on to the one PhysicsWorld, keeping no state
 * of its own. The queries share a single walk over the world's collider list, which filters by
 * layer and trigger setting before any geometry is tested. That walk runs in joining order, and
 * both the tie-breaking of Raycast and the result order of OverlapSphere rest on it.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

bool Selected(const Collider& collider, int layerMask, QueryTriggerInteraction triggers) {
  int layer = collider.gameObject()->layer();
  // The range check comes first because shifting a 32-bit value by 32 or more, or by a negative
  // count, is undefined. With DefaultRaycastLayers (~4), layer 2 shifts its cleared bit down to 0
  // and is skipped, while layer 3 gives 1 and goes on to the trigger test.
  if (layer < 0 || layer > 31 || ((static_cast<unsigned>(layerMask) >> layer) & 1u) == 0) return false;
  if (!collider.isTrigger()) return true;
  if (triggers == QueryTriggerInteraction::UseGlobal) return PhysicsWorld::Get().queriesHitTriggers();
  return triggers == QueryTriggerInteraction::Collide;
}

// Calls visit(collider) on every selected collider in joining order.
template <class Visit>
void ForEachSelected(int layerMask, QueryTriggerInteraction triggers, Visit visit) {
  const std::vector<Collider*>& colliders = PhysicsWorld::Get().colliders();
  for (Collider* collider : colliders) {
    // Places of colliders that left stay null until the next step closes the gaps, so a query in
    // between meets them.
    if (collider && Selected(*collider, layerMask, triggers)) visit(*collider);
  }
}

}  // namespace

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Get().SetGravity(gravity); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().SetQueriesHitTriggers(hit); }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
  bool found = false;
  ForEachSelected(layerMask, queryTriggerInteraction, [&](Collider& collider) {
    // Each collider fills its own candidate, so a farther hit cannot overwrite the best one so
    // far.
    RaycastHit candidate;
    // Only a strictly nearer hit replaces the one found first.
    if (collider.Raycast(ray, candidate, maxDistance) && (!found || candidate.distance < hit.distance)) {
      hit = candidate;
      found = true;
    }
  });
  // When nothing was found, the caller's hit is left as it was.
  return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction queryTriggerInteraction) {
  std::vector<RaycastHit> hits;
  ForEachSelected(layerMask, queryTriggerInteraction, [&](Collider& collider) {
    RaycastHit hit;
    if (collider.Raycast(ray, hit, maxDistance)) hits.push_back(hit);
  });
  // Stable, so that hits at equal distance stay in joining order, in line with Raycast's choice
  // among ties.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction queryTriggerInteraction) {
  std::vector<Collider*> found;
  WorldShape sphere = WorldShape::Sphere(center, radius);
  ForEachSelected(layerMask, queryTriggerInteraction, [&](Collider& collider) {
    if (Overlaps(sphere, collider.worldShape())) found.push_back(&collider);
  });
  return found;
}

void Physics::Simulate(float dt) { PhysicsWorld::Get().Simulate(dt); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // Both layers are checked before anything is written, so one bad number leaves the settings
  // untouched.
  if (!LayerCollisions::Valid(layer1) || !LayerCollisions::Valid(layer2)) {
    Debug::LogError("Physics.IgnoreLayerCollision: layers are numbered 0 to 31, not " + std::to_string(layer1) +
                    " and " + std::to_string(layer2) + "; nothing changed.");
    return;
  }
  PhysicsWorld::Get().layerCollisions().SetIgnore(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  return !PhysicsWorld::Get().layerCollisions().Collide(layer1, layer2);
}

}  // namespace engine
