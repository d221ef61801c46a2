/*
 * Finds the shortest push that parts two overlapping shapes. Penetration picks a test by the kinds
 * of the pair; each test gives up once it finds a gap, and otherwise leaves a normal pointing from
 * its second shape towards its first, with the depth along it. Shapes that just touch count as
 * overlapping, with depth 0. The outputs mean something only when the result is true, as the box
 * test writes them while it is still searching.
 */
#include "engine/physics/ShapePenetration.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {
namespace {

// An offset no longer than this is too short to give a direction by division.
constexpr float kShortest = 1e-6f;
// Edge axes must beat a face by this much to be chosen, so resting boxes keep their face normals.
constexpr float kEdgeBias = 1e-4f;

// Any direction will do when the centres coincide; up lifts a body off the ground.
Vector3 DirectionOr(const Vector3& offset, float length) { return length > kShortest ? offset / length : Vector3::up; }

bool RoundInRound(const WorldShape& a, const WorldShape& b, Vector3& normal, float& depth) {
  Vector3 onA;
  Vector3 onB;
  ClosestBetweenSegments(a.center - a.halfSegment, a.center + a.halfSegment, b.center - b.halfSegment,
                         b.center + b.halfSegment, onA, onB);
  Vector3 offset = onA - onB;
  float distance = offset.magnitude();
  // With radii 1 and 0.5 and cores 1.2 apart, reach is 1.5 and the depth 0.3.
  float reach = a.radius + b.radius;
  if (distance > reach) return false;
  normal = DirectionOr(offset, distance);
  depth = reach - distance;
  return true;
}

bool RoundInBox(const WorldShape& round, const WorldShape& box, Vector3& normal, float& depth) {
  Vector3 core = ClosestOnSegmentToBox(round.center - round.halfSegment, round.center + round.halfSegment, box);
  Vector3 offset = core - ClosestOnBox(core, box);
  float distance = offset.magnitude();
  if (distance > round.radius) return false;
  if (distance > kShortest) {
    normal = offset / distance;
    depth = round.radius - distance;
    return true;
  }
  // The core is inside the box: out through the nearest face.
  Vector3 local = core - box.center;
  // With extents of 1 and a core at (0.7, 0, -0.2) in the box's axes, the gaps are 0.3, 1 and 0.8,
  // so the way out is along +x; a radius of 0.5 makes the depth 0.8.
  float nearestGap = Mathf::Infinity;
  for (int i = 0; i < 3; ++i) {
    float along = Vector3::Dot(local, box.axes[i]);
    float gap = box.extents[i] - std::fabs(along);
    if (gap < nearestGap) {
      nearestGap = gap;
      normal = along < 0.0f ? -box.axes[i] : box.axes[i];
    }
  }
  depth = round.radius + nearestGap;
  return true;
}

// The separating axis test, keeping the axis of least overlap.
bool BoxInBox(const WorldShape& a, const WorldShape& b, Vector3& normal, float& depth) {
  const Vector3 offset = a.center - b.center;
  float best = Mathf::Infinity;
  auto consider = [&](const Vector3& axis, float bias) {
    float length = axis.magnitude();
    if (length < 1e-4f) return true;  // parallel edges: their faces decide
    Vector3 unit = axis / length;
    float ra = 0.0f;
    float rb = 0.0f;
    for (int k = 0; k < 3; ++k) {
      ra += a.extents[k] * std::fabs(Vector3::Dot(a.axes[k], unit));
      rb += b.extents[k] * std::fabs(Vector3::Dot(b.axes[k], unit));
    }
    float along = Vector3::Dot(offset, unit);
    float overlap = ra + rb - std::fabs(along);
    if (overlap < 0.0f) return false;
    // The bias takes part in the choice only, and depth keeps the true overlap. A face at 0.10005
    // stays chosen over an edge axis at 0.1, which counts as 0.1001.
    if (overlap + bias < best) {
      best = overlap + bias;
      depth = overlap;
      normal = along < 0.0f ? -unit : unit;
    }
    return true;
  };
  for (int i = 0; i < 3; ++i) {
    if (!consider(a.axes[i], 0.0f) || !consider(b.axes[i], 0.0f)) return false;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (!consider(Vector3::Cross(a.axes[i], b.axes[j]), kEdgeBias)) return false;
    }
  }
  return true;
}

}  // namespace

bool Penetration(const WorldShape& a, const WorldShape& b, Vector3& normal, float& depth) {
  using Kind = WorldShape::Kind;
  if (a.kind == Kind::Nothing || b.kind == Kind::Nothing) return false;
  if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxInBox(a, b, normal, depth);
  if (a.kind == Kind::Round && b.kind == Kind::Round) return RoundInRound(a, b, normal, depth);
  if (a.kind == Kind::Round) return RoundInBox(a, b, normal, depth);
  if (!RoundInBox(b, a, normal, depth)) return false;
  // The swapped call measured the normal from a towards b.
  normal = -normal;
  return true;
}

}  // namespace engine
