/*
 * Hands over the sphere's centre and radius unscaled, in local space.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

LocalShape SphereCollider::localShape() const {
  LocalShape shape;
  shape.kind = LocalShape::Kind::Sphere;
  shape.center = _center;
  shape.radius = _radius;
  return shape;
}

}  // namespace engine
