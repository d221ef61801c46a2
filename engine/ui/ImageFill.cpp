/*
 * Turns a fill setting into triangles and tests points against them. Straight fills become one
 * quad; radial fills become a fan around a centre, whose rim follows the square's outline.
 * FillTriangles cleans its input before handing it to the helpers, which rely on that.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// An empty or inverted span adds nothing. These triangles wind clockwise while the radial fan
// winds counter-clockwise, so readers of the list must accept both.
void AddQuad(std::vector<FillTriangle>& triangles, float xMin, float yMin, float xMax, float yMax) {
  if (xMax <= xMin || yMax <= yMin) return;
  triangles.push_back({{xMin, yMin}, {xMin, yMax}, {xMax, yMax}});
  triangles.push_back({{xMin, yMin}, {xMax, yMax}, {xMax, yMin}});
}

struct Sweep {
  Vector2 centre;
  // Degrees, counter-clockwise from +x: where the clockwise sweep starts and how far it may go.
  float start;
  float total;
};

Sweep RadialSweep(FillMethod method, int origin) {
  switch (method) {
    case FillMethod::Radial90: {
      const Sweep sweeps[] = {{{0, 0}, 90, 90}, {{0, 1}, 0, 90}, {{1, 1}, -90, 90}, {{1, 0}, 180, 90}};
      return sweeps[origin];
    }
    case FillMethod::Radial180: {
      const Sweep sweeps[] = {{{0.5f, 0}, 180, 180}, {{0, 0.5f}, 90, 180}, {{0.5f, 1}, 0, 180}, {{1, 0.5f}, -90, 180}};
      return sweeps[origin];
    }
    default: {
      const Sweep sweeps[] = {
          {{0.5f, 0.5f}, -90, 360}, {{0.5f, 0.5f}, 0, 360}, {{0.5f, 0.5f}, 90, 360}, {{0.5f, 0.5f}, 180, 360}};
      return sweeps[origin];
    }
  }
}

Vector2 Direction(float degrees) {
  float radians = degrees * Mathf::Deg2Rad;
  return {std::cos(radians), std::sin(radians)};
}

// Where a ray from `from` inside the square leaves it.
Vector2 Exit(const Vector2& from, const Vector2& direction) {
  float distance = 1e30f;
  for (int axis = 0; axis < 2; ++axis) {
    // The cosine of 90 degrees comes out as a tiny non-zero float. From a centre on the square's
    // edge, that axis could give a distance of 0 and collapse the exit point onto the centre.
    if (std::fabs(direction[axis]) < 1e-7f) continue;
    float edge = direction[axis] > 0 ? 1.0f : 0.0f;
    distance = std::min(distance, (edge - from[axis]) / direction[axis]);
  }
  Vector2 point = from + direction * distance;
  return {Mathf::Clamp01(point.x), Mathf::Clamp01(point.y)};
}

// The counter-clockwise angle from `start` to `angle`, in [0, 360).
float Turn(float start, float angle) { return Mathf::Repeat(angle - start, 360.0f); }

// For Radial90 from the bottom-left at amount 0.5, clockwise covers 45 to 90 degrees and
// counter-clockwise 0 to 45. The clockwise rim is then (1, 1), (0, 1), which makes one triangle.
std::vector<FillTriangle> RadialTriangles(FillMethod method, int origin, float amount, bool clockwise) {
  Sweep sweep = RadialSweep(method, origin);
  float swept = amount * sweep.total;
  // Sweep counter-clockwise from `low` by `swept` degrees: a clockwise fill is the same region
  // seen from its other end.
  float low = clockwise ? sweep.start - swept : sweep.start - sweep.total;

  std::vector<Vector2> rim{Exit(sweep.centre, Direction(low))};
  std::vector<std::pair<float, Vector2>> corners;
  for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
    Vector2 offset = corner - sweep.centre;
    // A corner that is itself the centre, as in Radial90, has no direction to measure.
    if (offset.sqrMagnitude() < 1e-12f) continue;
    float turn = Turn(low, std::atan2(offset.y, offset.x) * Mathf::Rad2Deg);
    // Corners passed by the sweep must be on the rim, or a triangle's straight side would cut them
    // off. Those at either end are left out because Exit already supplies that point.
    if (turn > 1e-4f && turn < swept - 1e-4f) corners.emplace_back(turn, corner);
  }
  std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& corner : corners) rim.push_back(corner.second);
  rim.push_back(Exit(sweep.centre, Direction(low + swept)));

  std::vector<FillTriangle> triangles;
  for (std::size_t i = 0; i + 1 < rim.size(); ++i) triangles.push_back({sweep.centre, rim[i], rim[i + 1]});
  return triangles;
}

float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

std::vector<FillTriangle> FillTriangles(FillMethod method, int origin, float amount, bool clockwise) {
  amount = Mathf::Clamp01(amount);
  // RadialSweep indexes a table of four with the origin and does no check of its own.
  if (origin < 0 || origin > 3) origin = 0;
  std::vector<FillTriangle> triangles;
  if (amount <= 0.0f) return triangles;
  switch (method) {
    case FillMethod::Horizontal:
      origin == 1 ? AddQuad(triangles, 1 - amount, 0, 1, 1) : AddQuad(triangles, 0, 0, amount, 1);
      return triangles;
    case FillMethod::Vertical:
      origin == 1 ? AddQuad(triangles, 0, 1 - amount, 1, 1) : AddQuad(triangles, 0, 0, 1, amount);
      return triangles;
    default:
      return RadialTriangles(method, origin, amount, clockwise);
  }
}

bool FillContains(const std::vector<FillTriangle>& triangles, const Vector2& point) {
  // This tolerance applies to the cross product, which is twice a triangle's area, and not to a
  // distance.
  constexpr float kEdge = 1e-6f;
  for (const FillTriangle& t : triangles) {
    float d1 = Cross(t.a, t.b, point);
    float d2 = Cross(t.b, t.c, point);
    float d3 = Cross(t.c, t.a, point);
    // A point is outside a triangle only when it lies on different sides of its edges; testing for
    // mixed signs makes the winding irrelevant.
    bool hasNegative = d1 < -kEdge || d2 < -kEdge || d3 < -kEdge;
    bool hasPositive = d1 > kEdge || d2 > kEdge || d3 > kEdge;
    if (!(hasNegative && hasPositive)) return true;
  }
  return false;
}

}  // namespace engine
