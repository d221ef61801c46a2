#pragma once

// An axis-aligned box given by its centre and its extents (half its size). The box is closed:
// points on its faces are inside, and boxes that touch intersect.

#include <ostream>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

class Bounds {
 public:
  Bounds() = default;
  Bounds(const Vector3& center, const Vector3& size) : _center(center), _extents(size * 0.5f) {}

  const Vector3& center() const { return _center; }
  void SetCenter(const Vector3& center) { _center = center; }
  Vector3 size() const { return _extents * 2.0f; }
  void SetSize(const Vector3& size) { _extents = size * 0.5f; }
  const Vector3& extents() const { return _extents; }
  void SetExtents(const Vector3& extents) { _extents = extents; }
  Vector3 min() const { return _center - _extents; }
  Vector3 max() const { return _center + _extents; }
  void SetMinMax(const Vector3& min, const Vector3& max);

  bool Contains(const Vector3& point) const;
  // Grows the box just enough to hold the point or the other box.
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  // Grows the size by `amount` on every axis (the extents by half of it).
  void Expand(float amount) { _extents += Vector3::one * (amount * 0.5f); }
  bool Intersects(const Bounds& other) const;
  // The point of the box nearest to `point` (the point itself when inside).
  Vector3 ClosestPoint(const Vector3& point) const;
  // Whether the ray meets the box; `distance` is how far along the ray it enters, 0 when the
  // origin is already inside (left as it was on a miss).
  bool IntersectRay(const Ray& ray) const;
  bool IntersectRay(const Ray& ray, float& distance) const;

 private:
  Vector3 _center;
  Vector3 _extents;
};

inline bool operator==(const Bounds& a, const Bounds& b) {
  return a.center() == b.center() && a.extents() == b.extents();
}
inline std::ostream& operator<<(std::ostream& out, const Bounds& b) {
  return out << "Center: " << b.center() << ", Extents: " << b.extents();
}

}  // namespace engine
