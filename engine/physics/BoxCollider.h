#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, both in the object's local space: it turns with the
// object and stretches with its lossy scale.
class BoxCollider final : public Collider {
 public:
  const Vector3& center() const { return _center; }
  void SetCenter(const Vector3& center) {
    _center = center;
    Reshaped();
  }
  const Vector3& size() const { return _size; }
  void SetSize(const Vector3& size) {
    _size = size;
    Reshaped();
  }

 protected:
  LocalShape localShape() const override;

 private:
  Vector3 _center;
  Vector3 _size = Vector3::one;
};

}  // namespace engine
