/*
 * Implements the box tests and the operations that grow the box. They work on the corners from
 * min() and max(), and whatever changes the corners goes back through SetMinMax, which restores
 * the stored centre and extents.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

// Corners 2 and 6 on an axis give extent 2 and centre 4. `min` must not exceed `max`: the extent
// would turn negative and Contains would then reject every point.
void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
  _extents = (max - min) * 0.5f;
  _center = min + _extents;
}

bool Bounds::Contains(const Vector3& point) const {
  Vector3 low = min();
  Vector3 high = max();
  for (int i = 0; i < 3; ++i) {
    if (point[i] < low[i] || point[i] > high[i]) return false;
  }
  return true;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

bool Bounds::Intersects(const Bounds& other) const {
  Vector3 low = min();
  Vector3 high = max();
  Vector3 otherLow = other.min();
  Vector3 otherHigh = other.max();
  for (int i = 0; i < 3; ++i) {
    // A gap on one axis is enough to keep the boxes apart.
    if (low[i] > otherHigh[i] || otherLow[i] > high[i]) return false;
  }
  return true;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
  Vector3 low = min();
  Vector3 high = max();
  Vector3 closest;
  for (int i = 0; i < 3; ++i) closest[i] = Mathf::Clamp(point[i], low[i], high[i]);
  return closest;
}

bool Bounds::IntersectRay(const Ray& ray) const {
  float distance = 0.0f;
  return IntersectRay(ray, distance);
}

// Slab test: the ray is inside the box between the latest entry and the earliest exit over the
// three axes.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  Vector3 low = min();
  Vector3 high = max();
  const Vector3& origin = ray.origin();
  const Vector3& direction = ray.direction();
  // Starting at 0 rejects boxes behind the origin: for a box from 2 to 4, origin 0 and direction
  // -1, the exit is -2, below `enter`.
  float enter = 0.0f;
  float exit = Mathf::Infinity;
  for (int i = 0; i < 3; ++i) {
    if (direction[i] == 0.0f) {
      // Parallel to this pair of faces: it stays between them or misses.
      if (origin[i] < low[i] || origin[i] > high[i]) return false;
      continue;
    }
    float near = (low[i] - origin[i]) / direction[i];
    float far = (high[i] - origin[i]) / direction[i];
    // With a negative direction the ray meets the high face first.
    if (near > far) std::swap(near, far);
    enter = std::fmax(enter, near);
    exit = std::fmin(exit, far);
    if (enter > exit) return false;
  }
  distance = enter;
  return true;
}

}  // namespace engine
