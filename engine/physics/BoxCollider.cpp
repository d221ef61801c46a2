#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

WorldShape BoxCollider::worldShape() const {
  Pose pose = WorldPose(_center);
  Vector3 extents = Vector3::Scale(_size, pose.scale) * 0.5f;
  for (int i = 0; i < 3; ++i) extents[i] = std::fabs(extents[i]);
  return WorldShape::Box(pose.point, pose.rotation, extents);
}

}  // namespace engine
