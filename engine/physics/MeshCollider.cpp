#include "engine/physics/MeshCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

WorldShape MeshCollider::worldShape() const {
  const Transform& at = *transform();
  Vector3 extents = Vector3::Scale(_meshBounds.extents(), at.lossyScale());
  for (int i = 0; i < 3; ++i) extents[i] = std::fabs(extents[i]);
  return WorldShape::Box(at.TransformPoint(_meshBounds.center()), at.rotation(), extents);
}

}  // namespace engine
