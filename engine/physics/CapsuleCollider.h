#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` along a local axis (`direction` 0 = x, 1 = y, 2 = z): `height` from
// tip to tip, both in local units. The height follows the scale of its axis, the radius the
// larger scale of the other two; a height below twice the radius leaves a sphere.
class CapsuleCollider final : public Collider {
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
  float height() const { return _height; }
  void SetHeight(float height) {
    _height = height;
    Reshaped();
  }
  int direction() const { return _direction; }
  // Anything but 0, 1 or 2 logs an error and keeps the axis.
  void SetDirection(int direction);

 protected:
  LocalShape localShape() const override;

 private:
  Vector3 _center;
  float _radius = 0.5f;
  float _height = 2.0f;
  int _direction = 1;
};

}  // namespace engine
