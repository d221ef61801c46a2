#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LocalShape.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Rigidbody;

// The base of the shapes physics knows. A collider takes part in trigger contacts and queries
// while it is enabled and its object is active. It follows its transform (position, rotation and
// lossy scale), read again at every physics step and every query, so moving the transform is
// all it takes to move the collider. Its object's layer and tag go with it.
//
// Trigger contacts: a trigger against any other collider (trigger or not) raises
// OnTriggerEnter, then OnTriggerStay every physics step while they overlap, then OnTriggerExit;
// two colliders that are not triggers raise nothing. See Physics.h for who receives them.
class Collider : public Component {
 public:
  ~Collider() override;

  bool enabled() const { return enabledSelf(); }
  void SetEnabled(bool enabled) { SetEnabledSelf(enabled); }
  bool isTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool isTrigger);

  // The world-space box around the collider, as its transform stands now.
  Bounds bounds() const { return worldShape().bounds(); }
  // The Rigidbody on this object or the nearest parent that has one, or nullptr.
  Rigidbody* attachedRigidbody() const;

  // The collider in world space, as its transform stands now.
  virtual WorldShape worldShape() const { return ShapeOn(localShape(), *transform()); }

  // Where the ray first enters this collider within maxDistance, as Physics::Raycast reports it;
  // the shape's own test, whatever the collider's layer, trigger setting or enabled state.
  virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance);

 protected:
  Collider() = default;
  // Copies the settings; the copy joins the physics world when it is enabled.
  Collider(const Collider& other);

  // The shape as the settings stand; Custom for one that only worldShape() can place.
  virtual LocalShape localShape() const = 0;
  // After a change of the settings localShape() reads: the physics world keeps a copy.
  void Reshaped();
  // Fills the hit's point, distance, normal and the collider, rigid body and transform met.
  void FillHit(const Ray& ray, float distance, const Vector3& normal, RaycastHit& hit);

 private:
  friend class PhysicsWorld;

  void OnEnable() final;
  void OnDisable() final;

  bool _isTrigger = false;
  // Place in the physics world's list, -1 while not in it.
  std::int32_t _worldIndex = -1;
};

}  // namespace engine
