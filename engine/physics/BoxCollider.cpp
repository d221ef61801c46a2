/*
 * Hands out the box's center and size unscaled, as a local-space shape.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

LocalShape BoxCollider::localShape() const {
  LocalShape shape;
  shape.kind = LocalShape::Kind::Box;
  shape.center = _center;
  shape.size = _size;
  return shape;
}

}  // namespace engine
