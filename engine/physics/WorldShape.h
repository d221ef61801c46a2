#pragma once

// A collider's shape in world space, as the physics step and the queries test it. Spheres and
// capsules are one kind: a segment swept by a radius (a sphere's segment has no length). Boxes
// are oriented. A collider without a shape (a mesh collider without a mesh) is Nothing: a point
// that meets nothing. Every test is closed: shapes that touch overlap.

#include <cmath>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct WorldShape {
  enum class Kind { Round, Box, Nothing };

  Kind kind = Kind::Round;
  Vector3 center;
  // Round: the radius, and the offset from the centre to one end of the segment (the other end
  // lies opposite).
  float radius = 0.0f;
  Vector3 halfSegment;
  // Box: its own axes (unit, orthogonal) and its half sizes along them.
  Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
  Vector3 extents;

  static WorldShape Sphere(const Vector3& center, float radius);
  static WorldShape Capsule(const Vector3& center, const Vector3& halfSegment, float radius);
  static WorldShape Box(const Vector3& center, const Quaternion& rotation, const Vector3& extents);
  static WorldShape Nothing(const Vector3& center);

  // The axis-aligned box around the shape.
  Bounds bounds() const;
};

// Inline: every physics step takes it of every collider.
inline Bounds WorldShape::bounds() const {
  Vector3 reach;
  if (kind == Kind::Nothing) return Bounds(center, Vector3::zero);
  if (kind == Kind::Round) {
    for (int k = 0; k < 3; ++k) reach[k] = std::fabs(halfSegment[k]) + radius;
  } else {
    for (int k = 0; k < 3; ++k) {
      reach[k] =
          std::fabs(axes[0][k]) * extents[0] + std::fabs(axes[1][k]) * extents[1] + std::fabs(axes[2][k]) * extents[2];
    }
  }
  return Bounds(center, reach * 2.0f);
}

bool Overlaps(const WorldShape& a, const WorldShape& b);

// Overlaps for two spheres, given by their centres and radii; inline, for the pair tests that
// keep spheres in a smaller form.
inline bool SpheresOverlap(const Vector3& a, float aRadius, const Vector3& b, float bRadius) {
  float reach = aRadius + bRadius;
  return (a - b).sqrMagnitude() <= reach * reach;
}

// Where the ray first enters the shape, no further than maxDistance: the distance along the ray
// and the outward surface normal there. A ray that starts inside the shape does not hit it.
bool Raycast(const WorldShape& shape, const Ray& ray, float maxDistance, float& distance, Vector3& normal);

}  // namespace engine
