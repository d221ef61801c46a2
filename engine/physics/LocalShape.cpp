#include "engine/physics/LocalShape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

WorldPose::WorldPose(const Transform& transform, const Vector3& local)
    : point(local), rotation(Quaternion::identity), scale(Vector3::one) {
  for (const Transform* at = &transform; at; at = at->parent()) {
    point = at->localPosition() + at->localRotation() * Vector3::Scale(point, at->localScale());
    rotation = at->localRotation() * rotation;
    scale = Vector3::Scale(scale, at->localScale());
  }
}

WorldShape ShapeOn(const LocalShape& shape, const Transform& transform) {
  const WorldPose pose(transform, shape.center);
  const Vector3& scale = pose.scale;
  switch (shape.kind) {
    case LocalShape::Kind::Sphere: {
      // The radius grows with the largest axis of the lossy scale.
      float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
      return WorldShape::Sphere(pose.point, std::fabs(shape.radius) * largest);
    }
    case LocalShape::Kind::Box: {
      Vector3 extents = Vector3::Scale(shape.size, scale) * 0.5f;
      for (int i = 0; i < 3; ++i) extents[i] = std::fabs(extents[i]);
      return WorldShape::Box(pose.point, pose.rotation, extents);
    }
    case LocalShape::Kind::Capsule: {
      // The height follows the scale of its axis, the radius the larger scale of the other two.
      const int direction = shape.direction;
      Vector3 axis;
      axis[direction] = 1.0f;
      float axisScale = std::fabs(scale[direction]);
      float sideScale = std::max(std::fabs(scale[(direction + 1) % 3]), std::fabs(scale[(direction + 2) % 3]));
      float radius = std::fabs(shape.radius) * sideScale;
      float halfLength = std::max(0.0f, std::fabs(shape.height) * axisScale * 0.5f - radius);
      return WorldShape::Capsule(pose.point, pose.rotation * axis * halfLength, radius);
    }
    case LocalShape::Kind::Custom:
      break;
  }
  return WorldShape::Nothing(pose.point);
}

}  // namespace engine
