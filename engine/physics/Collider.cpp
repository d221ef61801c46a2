#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider(const Collider& other) : Component(other), _isTrigger(other._isTrigger) {}

Collider::~Collider() {
  // Objects freed without callbacks (Engine::Reset) still leave the world here.
  if (_worldIndex >= 0) PhysicsWorld::Get().Remove(*this);
}

WorldShape ShapeOf(const ColliderRecord& record) {
  if (record.shape.kind == LocalShape::Kind::Custom) return record.collider->worldShape();
  return ShapeOn(record.shape, *record.transform);
}

void Collider::SetIsTrigger(bool isTrigger) {
  _isTrigger = isTrigger;
  Reshaped();
}

void Collider::Reshaped() {
  if (_worldIndex >= 0) PhysicsWorld::Get().Reshape(*this);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  float distance = 0.0f;
  Vector3 normal;
  if (!engine::Raycast(worldShape(), ray, maxDistance, distance, normal)) return false;
  hit = RaycastHit{};
  FillHit(ray, distance, normal, hit);
  return true;
}

void Collider::FillHit(const Ray& ray, float distance, const Vector3& normal, RaycastHit& hit) {
  hit.point = ray.GetPoint(distance);
  hit.normal = normal;
  hit.distance = distance;
  hit.collider = this;
  hit.rigidbody = attachedRigidbody();
  hit.transform = hit.rigidbody ? hit.rigidbody->transform() : transform();
}

Rigidbody* Collider::attachedRigidbody() const {
  // A collider in the world stands on an active object, and every body above it is in the world
  // too: the world's index answers without searching components.
  if (_worldIndex < 0) return GetComponentInParent<Rigidbody>(true);
  return PhysicsWorld::Get().BodyOf(static_cast<std::size_t>(_worldIndex));
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }

}  // namespace engine
