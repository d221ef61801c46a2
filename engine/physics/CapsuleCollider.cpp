#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"

namespace engine {

void CapsuleCollider::SetDirection(int direction) {
  if (direction < 0 || direction > 2) {
    Debug::LogError("CapsuleCollider of '" + name() + "': direction " + std::to_string(direction) +
                    " is not an axis; use 0 (x), 1 (y) or 2 (z).");
    return;
  }
  _direction = direction;
}

WorldShape CapsuleCollider::worldShape() const {
  Pose pose = WorldPose(_center);
  const Vector3& scale = pose.scale;
  Vector3 axis;
  axis[_direction] = 1.0f;
  float axisScale = std::fabs(scale[_direction]);
  float sideScale = std::max(std::fabs(scale[(_direction + 1) % 3]), std::fabs(scale[(_direction + 2) % 3]));
  float radius = std::fabs(_radius) * sideScale;
  float halfLength = std::max(0.0f, std::fabs(_height) * axisScale * 0.5f - radius);
  return WorldShape::Capsule(pose.point, pose.rotation * axis * halfLength, radius);
}

}  // namespace engine
