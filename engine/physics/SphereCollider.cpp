#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

WorldShape SphereCollider::worldShape() const {
  Pose pose = WorldPose(_center);
  float largest = std::max({std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z)});
  return WorldShape::Sphere(pose.point, std::fabs(_radius) * largest);
}

}  // namespace engine
