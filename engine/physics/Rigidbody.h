#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"

namespace engine {

// A body that physics moves. Once per physics step (before Update) a body that is not kinematic
// takes the forces added since the last step and gravity (when useGravity) into its velocity,
// loses some of it to drag, and moves its transform by velocity × dt; likewise angular velocity
// (radians per second, capped at maxAngularVelocity) turns it. The inertia is taken as the mass
// about every axis. A kinematic body moves only by MovePosition and MoveRotation. A moving body
// then comes to rest on colliders that physics does not move, and passes through other moving
// bodies (see BodyContacts). Colliders on this object and on children without a body of their
// own belong to it.
class Rigidbody final : public Component {
 public:
  Rigidbody() = default;
  // Copies settings and velocities; forces not yet applied stay with the original.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass() const { return _mass; }
  // A mass that is not positive logs an error and keeps the old one.
  void SetMass(float mass);
  const Vector3& velocity() const { return _velocity; }
  void SetVelocity(const Vector3& velocity) { _velocity = velocity; }
  const Vector3& angularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(const Vector3& angularVelocity) { _angularVelocity = angularVelocity; }
  // Share of the velocity lost per second; 0 keeps it.
  float drag() const { return _drag; }
  void SetDrag(float drag) { _drag = drag; }
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float angularDrag) { _angularDrag = angularDrag; }
  float maxAngularVelocity() const { return _maxAngularVelocity; }
  void SetMaxAngularVelocity(float maxAngularVelocity) { _maxAngularVelocity = maxAngularVelocity; }
  bool useGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
  bool isKinematic() const { return _isKinematic; }
  void SetIsKinematic(bool isKinematic);

  // World-space force or torque, taken in at the next step (see ForceMode). A kinematic body
  // ignores them.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  // Places the body at the next step, in place of moving it by its velocity.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

 private:
  friend class BodyContacts;
  friend class Collider;
  friend class PhysicsWorld;

  // One physics step of `dt` seconds under `gravity`.
  void Integrate(float dt, const Vector3& gravity);

  void OnEnable() override;
  void OnDisable() override;
  // After anything that gives a kinematic body something to do at the next step.
  void Wake();

  float _mass = 1.0f;
  Vector3 _velocity;
  Vector3 _angularVelocity;
  float _drag = 0.0f;
  float _angularDrag = 0.05f;
  float _maxAngularVelocity = 7.0f;
  bool _useGravity = true;
  bool _isKinematic = false;

  // Added since the last step: what acts over the step, and what acts at once.
  Vector3 _acceleration;
  Vector3 _velocityChange;
  Vector3 _angularAcceleration;
  Vector3 _angularVelocityChange;
  std::optional<Vector3> _targetPosition;
  std::optional<Quaternion> _targetRotation;

  std::int32_t _worldIndex = -1;
  // Whether the world's index finds this body on its object (one body per object is indexed).
  bool _indexed = false;
};

}  // namespace engine
