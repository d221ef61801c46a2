#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Transform;

// A collider's shape in its object's space, as its settings give it: what it takes, with its
// transform, to place the collider in the world. Kept apart from the collider so that the physics
// world can hold a copy of every collider's in one array. A shape only its collider can place (a
// mesh's box, which follows the mesh) is Custom.
struct LocalShape {
  enum class Kind : std::uint8_t { Sphere, Box, Capsule, Custom };

  Kind kind = Kind::Custom;
  // Capsule: its axis (0 = x, 1 = y, 2 = z).
  std::uint8_t direction = 1;
  Vector3 center;
  // Box: its size.
  Vector3 size;
  // Sphere and capsule: the radius; capsule: the height from tip to tip.
  float radius = 0.0f;
  float height = 0.0f;

  friend bool operator==(const LocalShape&, const LocalShape&) = default;
};

// Where `local` (a point in the transform's space) lies in the world, with the transform's world
// rotation and lossy scale: one walk up the parents, as every step reads every collider.
struct WorldPose {
  Vector3 point;
  Quaternion rotation;
  Vector3 scale;

  WorldPose(const Transform& transform, const Vector3& local);
};

// The shape on `transform` as it stands now; not for Custom shapes.
WorldShape ShapeOn(const LocalShape& shape, const Transform& transform);

// A Sphere shape on `transform`, as ShapeOn places it, without the world rotation a sphere does
// not need: most colliders are balls, and every step takes each one's.
struct WorldSphere {
  Vector3 center;
  float radius;
};
WorldSphere SphereOn(const LocalShape& shape, const Transform& transform);

}  // namespace engine
