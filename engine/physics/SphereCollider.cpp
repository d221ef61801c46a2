#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

WorldShape SphereCollider::worldShape() const {
  const Transform& at = *transform();
  Vector3 scale = at.lossyScale();
  float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return WorldShape::Sphere(at.TransformPoint(_center), std::fabs(_radius) * largest);
}

}  // namespace engine
