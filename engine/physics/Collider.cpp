#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider(const Collider& other) : Component(other), _isTrigger(other._isTrigger) {}

Collider::~Collider() {
  // Objects freed without callbacks (Engine::Reset) still leave the world here.
  if (_worldIndex >= 0) PhysicsWorld::Get().Remove(*this);
}

Collider::Pose Collider::WorldPose(const Vector3& local) const {
  Pose pose{local, Quaternion::identity, Vector3::one};
  for (const Transform* at = transform(); at; at = at->parent()) {
    pose.point = at->localPosition() + at->localRotation() * Vector3::Scale(pose.point, at->localScale());
    pose.rotation = at->localRotation() * pose.rotation;
    pose.scale = Vector3::Scale(pose.scale, at->localScale());
  }
  return pose;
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
  Rigidbody* own = _ownBody.get();
  if (own && own->_indexed) return own;
  Rigidbody* body = PhysicsWorld::Get().BodyAbove(*gameObject());
  _ownBody = body && body->gameObject() == gameObject() ? body : nullptr;
  return body;
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }

}  // namespace engine
