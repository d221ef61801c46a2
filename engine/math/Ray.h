#pragma once

// A half-line from `origin` along `direction`, which is kept normalised.

#include <ostream>

#include "engine/math/Vector3.h"

namespace engine {

class Ray {
 public:
  Ray() = default;
  Ray(const Vector3& origin, const Vector3& direction) : _origin(origin), _direction(direction.normalized()) {}

  const Vector3& origin() const { return _origin; }
  void SetOrigin(const Vector3& origin) { _origin = origin; }
  const Vector3& direction() const { return _direction; }
  void SetDirection(const Vector3& direction) { _direction = direction.normalized(); }

  // The point `distance` units along the ray.
  Vector3 GetPoint(float distance) const { return _origin + _direction * distance; }

 private:
  Vector3 _origin;
  Vector3 _direction = Vector3::forward;
};

inline std::ostream& operator<<(std::ostream& out, const Ray& ray) {
  return out << "Origin: " << ray.origin() << ", Dir: " << ray.direction();
}

}  // namespace engine
