#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

WorldShape BoxCollider::worldShape() const {
  const Transform& at = *transform();
  Vector3 extents = Vector3::Scale(_size, at.lossyScale()) * 0.5f;
  for (int i = 0; i < 3; ++i) extents[i] = std::fabs(extents[i]);
  return WorldShape::Box(at.TransformPoint(_center), at.rotation(), extents);
}

}  // namespace engine
