/*
 * Builds shapes in world space, tells whether two of them overlap, and finds where a ray enters
 * one. A round is a core segment thickened by a radius, so a sphere is a capsule whose segment is
 * a point; a box is a centre, three axes and half sizes along them. Overlaps and Raycast turn
 * Nothing away first, then choose a test by kind. Touching counts as overlap, while a ray that
 * starts inside a shape does not hit it.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-12f;

float Dot(const Vector3& a, const Vector3& b) { return Vector3::Dot(a, b); }

bool IsPoint(const Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

// Separating axis test over the 15 candidate axes of two oriented boxes.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
  // A small allowance keeps the cross-product axes of nearly parallel edges from reporting a
  // separation that is only rounding.
  constexpr float kAllowance = 1e-6f;
  float r[3][3];
  float absR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // Column j holds b's axis j in a's frame, so the tests below work on plain numbers there.
      r[i][j] = Dot(a.axes[i], b.axes[j]);
      absR[i][j] = std::fabs(r[i][j]) + kAllowance;
    }
  }
  Vector3 offset = b.center - a.center;
  float t[3] = {Dot(offset, a.axes[0]), Dot(offset, a.axes[1]), Dot(offset, a.axes[2])};
  const Vector3& ea = a.extents;
  const Vector3& eb = b.extents;
  for (int i = 0; i < 3; ++i) {
    // Half the width b covers along this axis. A box with extents of 1 turned 45 degrees about a's
    // third axis covers 0.707 + 0.707 = 1.414 along the first.
    float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (std::fabs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    float distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(distance) > ra + eb[j]) return false;
  }
  // The axes a[i] x b[j]. A box has no width along a cross product with its own edge, so two terms
  // are left for each. The axis is not normalised: its length scales both sides of the comparison
  // alike.
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3;
    int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3;
      int j2 = (j + 2) % 3;
      float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

// Entry distance of a ray from outside a sphere, or -1 on a miss.
float RaySphere(const Vector3& origin, const Vector3& direction, const Vector3& center, float radius) {
  // Solves t^2 + 2bt + c = 0, which takes the direction to be of unit length. From 5 away, aimed
  // at the centre of a sphere of radius 1: b = -5, c = 24, the discriminant is 1 and t = 4.
  Vector3 m = origin - center;
  float b = Dot(m, direction);
  float c = Dot(m, m) - radius * radius;
  // The origin is not inside and the ray heads away from the centre.
  if (c >= 0.0f && b > 0.0f) return -1.0f;
  float discriminant = b * b - c;
  if (discriminant < 0.0f) return -1.0f;
  return std::max(0.0f, -b - std::sqrt(discriminant));
}

bool RaycastRound(const WorldShape& shape, const Ray& ray, float& distance, Vector3& normal) {
  const Vector3& origin = ray.origin();
  const Vector3& direction = ray.direction();
  Vector3 a = shape.center - shape.halfSegment;
  Vector3 b = shape.center + shape.halfSegment;
  float radius = shape.radius;
  // This must come before the caps, since RaySphere answers 0 rather than a miss from inside one.
  if ((origin - ClosestOnSegment(origin, a, b)).sqrMagnitude() < radius * radius) return false;

  float best = Mathf::Infinity;
  // A cap may be entered at a point within the body, but the ray has then entered the body
  // earlier, and the smaller t wins below.
  for (const Vector3& cap : {a, b}) {
    float t = RaySphere(origin, direction, cap, radius);
    if (t >= 0.0f && t < best) {
      best = t;
      normal = (ray.GetPoint(t) - cap).normalized();
    }
  }
  // The body: the infinite cylinder around the segment, kept between the caps.
  Vector3 axis = b - a;
  float length = axis.magnitude();
  if (length > 1e-6f) {
    axis /= length;
    Vector3 m = origin - a;
    float along = Dot(m, axis);
    float alongDirection = Dot(direction, axis);
    // Taking out the part along the axis leaves a ray against a circle. What remains of the
    // direction is no longer of unit length, hence qa in the quadratic.
    Vector3 across = m - axis * along;
    Vector3 acrossDirection = direction - axis * alongDirection;
    float qa = Dot(acrossDirection, acrossDirection);
    // A ray parallel to the axis can enter through a cap only.
    if (qa > kTiny) {
      float qb = Dot(across, acrossDirection);
      float qc = Dot(across, across) - radius * radius;
      float discriminant = qb * qb - qa * qc;
      if (discriminant >= 0.0f) {
        float t = (-qb - std::sqrt(discriminant)) / qa;
        // Where the hit lies along the segment, measured from a; outside 0 to length the surface
        // belongs to the caps.
        float s = along + t * alongDirection;
        if (t >= 0.0f && s >= 0.0f && s <= length && t < best) {
          best = t;
          normal = (across + acrossDirection * t).normalized();
        }
      }
    }
  }
  if (best == Mathf::Infinity) return false;
  distance = best;
  return true;
}

// Slab test in the box's own axes, remembering through which face the ray enters.
bool RaycastBox(const WorldShape& box, const Ray& ray, float& distance, Vector3& normal) {
  Vector3 offset = ray.origin() - box.center;
  float enter = Mathf::NegativeInfinity;
  float exit = Mathf::Infinity;
  int enterAxis = -1;
  float enterSign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    float origin = Dot(offset, box.axes[i]);
    float direction = Dot(ray.direction(), box.axes[i]);
    float extent = box.extents[i];
    // The ray never crosses this pair of faces: it misses if it runs outside them, and otherwise
    // they set no limit. This also avoids dividing by zero.
    if (direction == 0.0f) {
      if (std::fabs(origin) > extent) return false;
      continue;
    }
    float near = (-extent - origin) / direction;
    float far = (extent - origin) / direction;
    // A ray going up the axis enters at the -extent face, whose normal points down the axis. With
    // extent 1, origin -3 and direction 1, near is 2, far is 4 and the sign stays -1; a ray going
    // down the axis swaps them.
    float sign = -1.0f;
    if (near > far) {
      std::swap(near, far);
      sign = 1.0f;
    }
    if (near > enter) {
      enter = near;
      enterAxis = i;
      enterSign = sign;
    }
    // The ray is inside the box only while it is between all three pairs of faces: from the latest
    // entry to the earliest exit.
    exit = std::min(exit, far);
    if (enter > exit) return false;
  }
  // No entry ahead of the origin: it starts inside, or the box lies behind it.
  if (enterAxis < 0 || enter < 0.0f) return false;
  distance = enter;
  normal = box.axes[enterAxis] * enterSign;
  return true;
}

}  // namespace

WorldShape WorldShape::Sphere(const Vector3& center, float radius) {
  WorldShape shape;
  shape.center = center;
  shape.radius = radius;
  return shape;
}

WorldShape WorldShape::Capsule(const Vector3& center, const Vector3& halfSegment, float radius) {
  WorldShape shape = Sphere(center, radius);
  shape.halfSegment = halfSegment;
  return shape;
}

// The tests use the axes as unit vectors at right angles, so the rotation must be normalised. The
// extents are half sizes.
WorldShape WorldShape::Box(const Vector3& center, const Quaternion& rotation, const Vector3& extents) {
  WorldShape shape;
  shape.kind = Kind::Box;
  shape.center = center;
  shape.axes[0] = rotation * Vector3::right;
  shape.axes[1] = rotation * Vector3::up;
  shape.axes[2] = rotation * Vector3::forward;
  shape.extents = extents;
  return shape;
}

WorldShape WorldShape::Nothing(const Vector3& center) {
  WorldShape shape;
  shape.kind = Kind::Nothing;
  shape.center = center;
  return shape;
}

bool Overlaps(const WorldShape& a, const WorldShape& b) {
  if (a.kind == WorldShape::Kind::Nothing || b.kind == WorldShape::Kind::Nothing) return false;
  if (a.kind == WorldShape::Kind::Box && b.kind == WorldShape::Kind::Box) return BoxesOverlap(a, b);
  // Overlap is the same either way round, so swapping leaves a as the round in everything below.
  if (a.kind == WorldShape::Kind::Box) return Overlaps(b, a);
  Vector3 start = a.center - a.halfSegment;
  Vector3 end = a.center + a.halfSegment;
  if (b.kind == WorldShape::Kind::Box) {
    return PointBoxSqDistance(ClosestOnSegmentToBox(start, end, b), b) <= a.radius * a.radius;
  }
  // Two spheres, as most rounds are: the segments' closest points are their centres.
  if (IsPoint(a.halfSegment) && IsPoint(b.halfSegment)) return SpheresOverlap(a.center, a.radius, b.center, b.radius);
  float reach = a.radius + b.radius;
  Vector3 onA;
  Vector3 onB;
  ClosestBetweenSegments(start, end, b.center - b.halfSegment, b.center + b.halfSegment, onA, onB);
  return (onA - onB).sqrMagnitude() <= reach * reach;
}

bool Raycast(const WorldShape& shape, const Ray& ray, float maxDistance, float& distance, Vector3& normal) {
  if (shape.kind == WorldShape::Kind::Nothing || ray.direction() == Vector3::zero) return false;
  // The tests may write a normal before they settle on a result; going through locals leaves the
  // caller's values untouched on a miss or a hit beyond maxDistance.
  float found = 0.0f;
  Vector3 foundNormal;
  bool hit = shape.kind == WorldShape::Kind::Round ? RaycastRound(shape, ray, found, foundNormal)
                                                   : RaycastBox(shape, ray, found, foundNormal);
  if (!hit || found > maxDistance) return false;
  distance = found;
  normal = foundNormal;
  return true;
}

}  // namespace engine
