#include "engine/physics/LocalShape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {

// The walk up the parents behind WorldPose; the rotation is taken only when asked for.
template <bool kRotation>
void Walk(const Transform& transform, Vector3& point, Quaternion& rotation, Vector3& scale) {
  for (const Transform* at = &transform; at; at = at->parent()) {
    point = at->localPosition() + at->localRotation() * Vector3::Scale(point, at->localScale());
    if constexpr (kRotation) rotation = at->localRotation() * rotation;
    scale = Vector3::Scale(scale, at->localScale());
  }
}

}  // namespace

WorldPose::WorldPose(const Transform& transform, const Vector3& local)
    : point(local), rotation(Quaternion::identity), scale(Vector3::one) {
  Walk<true>(transform, point, rotation, scale);
}

WorldSphere SphereOn(const LocalShape& shape, const Transform& transform) {
  Vector3 point = shape.center;
  Quaternion unused = Quaternion::identity;
  Vector3 scale = Vector3::one;
  Walk<false>(transform, point, unused, scale);
  // The radius grows with the largest axis of the lossy scale.
  float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return {point, std::fabs(shape.radius) * largest};
}

WorldShape ShapeOn(const LocalShape& shape, const Transform& transform) {
  if (shape.kind == LocalShape::Kind::Sphere) {
    const WorldSphere sphere = SphereOn(shape, transform);
    return WorldShape::Sphere(sphere.center, sphere.radius);
  }
  const WorldPose pose(transform, shape.center);
  const Vector3& scale = pose.scale;
  switch (shape.kind) {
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
    case LocalShape::Kind::Sphere:  // placed above
    case LocalShape::Kind::Custom:
      break;
  }
  return WorldShape::Nothing(pose.point);
}

}  // namespace engine
