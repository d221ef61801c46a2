#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center` (in the object's local space). Its radius grows with the largest
// axis of the lossy scale.
class SphereCollider final : public Collider {
 public:
  const Vector3& center() const { return _center; }
  void SetCenter(const Vector3& center) {
    _center = center;
    Reshaped();
  }
  float radius() const { return _radius; }
  void SetRadius(float radius) {
    _radius = radius;
    Reshaped();
  }

 protected:
  LocalShape localShape() const override;

 private:
  Vector3 _center;
  float _radius = 0.5f;
};

}  // namespace engine
