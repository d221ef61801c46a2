#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider(const Collider& other) : Component(other), _isTrigger(other._isTrigger) {}

Collider::~Collider() {
  // Objects freed without callbacks (Engine::Reset) still leave the world here.
  if (_worldIndex >= 0) PhysicsWorld::Get().Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(true); }

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }

}  // namespace engine
