/*
 * Collects what is asked of a body between steps and turns it into motion when the world calls
 * Integrate. Forces and torques gather in pending sums, and moves in optional targets; Integrate
 * uses them up and clears them, so each request acts for one step. Requests that concern a
 * kinematic body also wake it, because the world passes resting ones by.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Adds `amount` to the step's pending change that its mode belongs to.
void Accumulate(const Vector3& amount, ForceMode mode, float mass, Vector3& overStep, Vector3& atOnce) {
  // With mass 2 and a step of 0.02 s, a Force of 10 adds 5 to the acceleration and so 0.1 to the
  // velocity, while an Impulse of 10 adds 5 to the velocity at once.
  switch (mode) {
    case ForceMode::Force:
      overStep += amount / mass;
      break;
    case ForceMode::Acceleration:
      overStep += amount;
      break;
    case ForceMode::Impulse:
      atOnce += amount / mass;
      break;
    case ForceMode::VelocityChange:
      atOnce += amount;
      break;
  }
}

// Held at 0 so that strong drag stops the body instead of reversing it: drag 60 over 0.02 s would
// give -0.2.
float DragFactor(float drag, float dt) { return std::max(0.0f, 1.0f - drag * dt); }

}  // namespace

// The copy keeps the default _worldIndex of -1: taking over the original's would claim a place in
// the world that is not its own.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      _mass(other._mass),
      _velocity(other._velocity),
      _angularVelocity(other._angularVelocity),
      _drag(other._drag),
      _angularDrag(other._angularDrag),
      _maxAngularVelocity(other._maxAngularVelocity),
      _useGravity(other._useGravity),
      _isKinematic(other._isKinematic) {}

Rigidbody::~Rigidbody() {
  if (_worldIndex >= 0) PhysicsWorld::Get().Remove(*this);
}

void Rigidbody::SetMass(float mass) {
  // The negated test refuses NaN as well. Accumulate divides by the mass, so it must stay above
  // zero.
  if (!(mass > 0.0f)) {
    std::ostringstream message;
    message << "Rigidbody of '" << name() << "': mass " << mass << " is not positive; the mass stays " << _mass << ".";
    Debug::LogError(message.str());
    return;
  }
  _mass = mass;
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
  _isKinematic = isKinematic;
  Wake();
}

void Rigidbody::MovePosition(const Vector3& position) {
  _targetPosition = position;
  Wake();
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  _targetRotation = rotation;
  Wake();
}

void Rigidbody::Wake() {
  // A body outside the world needs no waking, as joining marks it as not at rest; a target set
  // before then is still taken.
  if (_worldIndex >= 0) PhysicsWorld::Get().Wake(*this);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (_isKinematic) return;
  Accumulate(force, mode, _mass, _acceleration, _velocityChange);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (_isKinematic) return;
  Accumulate(torque, mode, _mass, _angularAcceleration, _angularVelocityChange);
}

void Rigidbody::Integrate(float dt, const Vector3& gravity) {
  Transform& at = *transform();
  if (!_isKinematic) {
    Vector3 acceleration = _useGravity ? _acceleration + gravity : _acceleration;
    // The velocity is updated before the position uses it: from rest, 0.02 s of -9.81 gravity
    // gives -0.1962, and the same step already moves the body by -0.003924.
    _velocity = (_velocity + _velocityChange + acceleration * dt) * DragFactor(_drag, dt);
    _angularVelocity = Vector3::ClampMagnitude(
        (_angularVelocity + _angularVelocityChange + _angularAcceleration * dt) * DragFactor(_angularDrag, dt),
        _maxAngularVelocity);
  }
  // Cleared for kinematic bodies too, so forces added just before the switch do not come back when
  // it is undone.
  _acceleration = _velocityChange = _angularAcceleration = _angularVelocityChange = Vector3::zero;

  // A target replaces this step's movement even on a body that is not kinematic; its velocity is
  // kept for later steps.
  if (_targetPosition) {
    at.SetPosition(*_targetPosition);
  } else if (!_isKinematic) {
    at.SetPosition(at.position() + _velocity * dt);
  }
  if (_targetRotation) {
    at.SetRotation(*_targetRotation);
  } else if (!_isKinematic) {
    float radians = _angularVelocity.magnitude() * dt;
    // Without any turning there is no axis to turn about.
    if (radians > 0.0f) {
      at.SetRotation(Quaternion::AngleAxis(radians * Mathf::Rad2Deg, _angularVelocity) * at.rotation());
    }
  }
  _targetPosition.reset();
  _targetRotation.reset();
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Rigidbody::OnDisable() { PhysicsWorld::Get().Remove(*this); }

}  // namespace engine
