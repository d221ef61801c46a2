#include "engine/physics/MeshCollider.h"

#include <cmath>

namespace engine {

WorldShape MeshCollider::worldShape() const {
  Pose pose = WorldPose(_meshBounds.center());
  Vector3 extents = Vector3::Scale(_meshBounds.extents(), pose.scale);
  for (int i = 0; i < 3; ++i) extents[i] = std::fabs(extents[i]);
  return WorldShape::Box(pose.point, pose.rotation, extents);
}

}  // namespace engine
