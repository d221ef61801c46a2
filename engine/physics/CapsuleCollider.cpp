/*
 * Checks changes of the capsule's axis and hands its settings, still unscaled, to the placement
 * code as a local shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cstdint>
#include <string>

#include "engine/core/Debug.h"

namespace engine {

void CapsuleCollider::SetDirection(int direction) {
  // ShapeOn indexes vectors with this value, so _direction must stay within 0..2.
  if (direction < 0 || direction > 2) {
    Debug::LogError("CapsuleCollider of '" + name() + "': direction " + std::to_string(direction) +
                    " is not an axis; use 0 (x), 1 (y) or 2 (z).");
    return;
  }
  _direction = direction;
  Reshaped();
}

LocalShape CapsuleCollider::localShape() const {
  LocalShape shape;
  shape.kind = LocalShape::Kind::Capsule;
  shape.direction = static_cast<std::uint8_t>(_direction);
  shape.center = _center;
  shape.radius = _radius;
  shape.height = _height;
  return shape;
}

}  // namespace engine
