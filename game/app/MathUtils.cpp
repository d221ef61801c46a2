/*
 * Stateless helpers for angles, polygons, segments, curves and meshes. Angles are in degrees, and
 * the conversions between angle and direction take 0 as +y and turn counterclockwise, so they undo
 * each other up to whole turns. An unusable mesh hit is logged and answered with the hit's own
 * normal; the other functions report nothing, so their preconditions rest with the caller.
 */
#include "game/app/MathUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Mesh.h"

namespace brelmoss::MathUtils {
namespace {

// Uses floor rather than fmod so that negative angles land in the range too: -30 becomes 330.
float Wrap360(float angle) { return angle - 360.0f * std::floor(angle / 360.0f); }

float FromHalfTurn(float angle) { return angle > 180.0f ? angle - 180.0f : angle; }

}  // namespace

engine::Vector2 FloatToVector2(float angle) {
  float radians = angle * engine::Mathf::Deg2Rad;
  return engine::Vector2(-std::sin(radians), std::cos(radians)).normalized();
}

float Vector2ToAngle(float x, float y) {
  // atan2 gives at least -180, so the sum is at least 90 and fmod never sees a negative. (1, 0)
  // gives 270 and (-1, 0) gives 90.
  return std::fmod(std::atan2(y, x) * engine::Mathf::Rad2Deg - 90.0f + 360.0f, 360.0f);
}

float Vector2ToAngle(const engine::Vector2& vector) { return Vector2ToAngle(vector.x, vector.y); }

engine::Vector3 TurnVector3(const engine::Vector3& direction, const engine::Vector3& angles) {
  float z = angles.z * engine::Mathf::Deg2Rad;
  float x = angles.x * engine::Mathf::Deg2Rad;
  float y = angles.y * engine::Mathf::Deg2Rad;
  engine::Vector3 v = direction;
  // Turns about z, then x, then y, each step working on the result of the one before; another
  // order would give another direction.
  v = {v.x * std::cos(z) - v.y * std::sin(z), v.y * std::cos(z) + v.x * std::sin(z), v.z};
  v = {v.x, v.y * std::cos(x) - v.z * std::sin(x), v.z * std::cos(x) + v.y * std::sin(x)};
  v = {v.z * std::sin(y) + v.x * std::cos(y), v.y, v.z * std::cos(y) - v.x * std::sin(y)};
  return v;
}

float GetNegativeAngle(float angle) { return angle < 0.0f ? angle : std::fmod(angle - 360.0f, 360.0f); }

float GetPolygonSurface(std::span<const engine::Vector2> points) {
  float sum = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const engine::Vector2& a = points[i];
    // The modulo joins the last point back to the first. The square (0, 0), (2, 0), (2, 2), (0, 2)
    // sums to 8, an area of 4; the opposite winding gives -8, hence the abs.
    const engine::Vector2& b = points[(i + 1) % points.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return std::abs(sum) * 0.5f;
}

bool SegmentIntersects(const engine::Vector2& p0, const engine::Vector2& p1, const engine::Vector2& p2,
                       const engine::Vector2& p3) {
  engine::Vector2 r = p1 - p0;
  engine::Vector2 q = p3 - p2;
  float den = r.x * q.y - r.y * q.x;
  // A zero cross product means parallel directions, which count as no intersection even when the
  // segments overlap.
  if (den == 0.0f) return false;
  float u = (r.x * (p0.y - p2.y) - r.y * (p0.x - p2.x)) / den;
  float t = ((p0.y - p2.y) * q.x - (p0.x - p2.x) * q.y) / den;
  const float e = engine::Mathf::Epsilon;
  return u >= e && u <= 1.0f - e && t >= e && t <= 1.0f - e;
}

bool SegmentIntersects(const engine::Vector2& p0, const engine::Vector2& p1, const engine::Vector2& p2,
                       const engine::Vector2& p3, engine::Vector2& intersection) {
  engine::Vector2 r = p1 - p0;
  engine::Vector2 q = p3 - p2;
  float den = r.x * q.y - r.y * q.x;
  if (den == 0.0f) return false;
  float u = (r.x * (p0.y - p2.y) - r.y * (p0.x - p2.x)) / den;
  float t = ((p0.y - p2.y) * q.x - (p0.x - p2.x) * q.y) / den;
  // t runs along p0 to p1 and u along p2 to p3, ends included. For (0, 0) to (2, 2) against (0, 2)
  // to (2, 0), den is -8 and both are 0.5, so the point is (1, 1).
  if (u < 0.0f || u > 1.0f || t < 0.0f || t > 1.0f) return false;
  intersection = p0 + r * t;
  return true;
}

bool IsPointInside(const engine::Vector2& point, std::span<const engine::Vector2> polygon) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const engine::Vector2& a = polygon[i];
    const engine::Vector2& b = polygon[j];
    bool between = (point.y >= a.y && point.y <= b.y) || (point.y >= b.y && point.y <= a.y);
    // Flips once for each edge met going from the point towards +x; an odd number of flips means
    // inside.
    if (between && point.x <= (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

int BalancingRandom(std::span<const int> items, std::span<const int> ponderations) {
  int total = 0;
  for (int weight : ponderations) total += weight;
  // Weights 1 and 3 draw from 1 to 4: a 1 picks the first item, 2 to 4 the second. `items` must
  // not be empty and needs an entry for each weight.
  int drawn = engine::Random::Range(1, total + 1);
  int running = 0;
  for (std::size_t k = 0; k < ponderations.size(); ++k) {
    running += ponderations[k];
    if (running >= drawn) return items[k];
  }
  return items.back();
}

float ClampAngle(float angle, float min, float max) {
  angle = Wrap360(angle);
  min = Wrap360(min);
  max = Wrap360(max);
  bool angleHigh = angle > 180.0f;
  bool minHigh = min > 180.0f;
  // Angles above 180 stand for the negative side, so 330 is -30. Within one side the larger value
  // is higher; across sides the comparison is reversed. Clamping 300 to the range -30 to 30
  // compares 120 with 150, finds it too low and yields 330.
  bool aboveMin =
      angleHigh != minHigh ? FromHalfTurn(angle) < FromHalfTurn(min) : FromHalfTurn(angle) > FromHalfTurn(min);
  if (!aboveMin) angle = min;
  // Taken again because the angle may just have been replaced by min.
  angleHigh = angle > 180.0f;
  bool maxHigh = max > 180.0f;
  bool belowMax =
      maxHigh != angleHigh ? FromHalfTurn(angle) > FromHalfTurn(max) : FromHalfTurn(angle) < FromHalfTurn(max);
  return belowMax ? angle : max;
}

engine::Vector3 Parabola(const engine::Vector3& start, const engine::Vector3& end, float height, float t) {
  engine::Vector3 straight = engine::Vector3::Lerp(start, end, t);
  // Zero at t = 0 and t = 1 and equal to height at t = 0.5, added on top of the straight line's
  // own y.
  float arc = -4.0f * height * t * t + 4.0f * height * t;
  return {straight.x, arc + engine::Mathf::Lerp(start.y, end.y, t), straight.z};
}

std::vector<engine::Vector3> MakeSmoothCurve(std::span<const engine::Vector3> points, float smoothness) {
  if (points.empty()) return {};
  smoothness = std::max(smoothness, 1.0f);
  int count = static_cast<int>(points.size()) * engine::Mathf::RoundToInt(smoothness);
  std::vector<engine::Vector3> curve;
  curve.reserve(count);
  std::vector<engine::Vector3> work;
  for (int k = 0; k < count; ++k) {
    // Dividing by count - 1 puts the first sample on the first point and the last on the last; a
    // single sample would divide by zero.
    float t = count == 1 ? 0.0f : static_cast<float>(k) / static_cast<float>(count - 1);
    work.assign(points.begin(), points.end());
    for (std::size_t size = work.size(); size > 1; --size) {
      // De Casteljau's scheme for a Bézier curve: each pass blends neighbours until one point is
      // left. Going upwards in place works because work[i + 1] still holds the previous pass's
      // value.
      for (std::size_t i = 0; i + 1 < size; ++i) work[i] = work[i] * (1.0f - t) + work[i + 1] * t;
    }
    curve.push_back(work.front());
  }
  return curve;
}

float SignedVolumeOfTriangle(const engine::Vector3& p1, const engine::Vector3& p2, const engine::Vector3& p3,
                             float height) {
  // The bracket is twice the signed area in the xz plane, so this is a pyramid of that base and
  // the given height; the vertices' y is ignored.
  return (p2.x * p1.z - p3.x * p1.z + p3.x * p2.z - p1.x * p2.z - p2.x * p3.z + p1.x * p3.z) * height / 6.0f;
}

float VolumeOfMesh(const engine::Mesh& mesh, float height, float multiplier) {
  const std::vector<engine::Vector3>& vertices = mesh.vertices();
  const std::vector<int>& triangles = mesh.triangles();
  float volume = 0.0f;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    volume +=
        SignedVolumeOfTriangle(vertices[triangles[i]], vertices[triangles[i + 1]], vertices[triangles[i + 2]], height);
  }
  // The multiplier is a length scale, hence cubed: 2 gives 8 times the volume. The abs comes after
  // summing, so triangles of opposite winding subtract.
  return std::abs(volume) * multiplier * multiplier * multiplier;
}

engine::Vector3 GetMeshColliderNormal(const engine::RaycastHit& hit) {
  const auto* collider = dynamic_cast<const engine::MeshCollider*>(hit.collider);
  if (!collider) {
    engine::Debug::LogError("GetMeshColliderNormal needs a hit on a mesh collider");
    return hit.normal;
  }
  const engine::Mesh* mesh = collider->sharedMesh().get();
  const std::size_t first = 3 * static_cast<std::size_t>(hit.triangleIndex);
  // The null test must come first, and the sign test is needed because a negative index has turned
  // into a huge unsigned `first`.
  if (!mesh || hit.triangleIndex < 0 || first + 2 >= mesh->triangles().size() || mesh->normals().empty()) {
    engine::Debug::LogError("GetMeshColliderNormal: the mesh of " + collider->name() +
                            " has no vertex normals for the triangle hit");
    return hit.normal;
  }
  const std::vector<engine::Vector3>& normals = mesh->normals();
  const std::vector<int>& triangles = mesh->triangles();
  const engine::Vector3& weights = hit.barycentricCoordinate;
  const engine::Vector3 blended = normals[triangles[first]] * weights.x + normals[triangles[first + 1]] * weights.y +
                                  normals[triangles[first + 2]] * weights.z;
  // Blending unit normals can shorten them, so the result is normalized before it goes from the
  // mesh's local space to world space.
  return collider->transform()->TransformDirection(blended.normalized());
}

}  // namespace brelmoss::MathUtils
