#pragma once

// Angle and vector conversions and small geometry. Angles are in degrees unless said otherwise;
// 2D vectors are (x, y).

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Mesh;
struct RaycastHit;
}  // namespace engine

namespace brelmoss::MathUtils {

// The up direction (0, 1) turned by `angle` counter-clockwise as seen from the front:
// (-sin angle, cos angle).
engine::Vector2 FloatToVector2(float angle);
// The inverse of FloatToVector2, in [0, 360): 0 for (0, 1), 90 for (-1, 0), 180 for (0, -1).
float Vector2ToAngle(float x, float y);
float Vector2ToAngle(const engine::Vector2& vector);
// Turns `direction` about z by angles.z, then about x by angles.x, then about y by angles.y.
engine::Vector3 TurnVector3(const engine::Vector3& direction, const engine::Vector3& angles);

// The value of an arithmetic text: numbers ("3", "2.5", ".5"), + - * / % (% is the remainder with
// the dividend's sign), unary minus, parentheses and blanks, in double precision. Anything else,
// or an empty text, gives NaN.
double Evaluate(std::string_view expression);

// `angle` when it is negative, else (angle - 360) mod 360.
float GetNegativeAngle(float angle);
// The area of the polygon, the last point joining the first.
float GetPolygonSurface(std::span<const engine::Vector2> points);
// Whether segment P0-P1 crosses segment P2-P3 strictly inside both; parallel segments never do.
bool SegmentIntersects(const engine::Vector2& p0, const engine::Vector2& p1, const engine::Vector2& p2,
                       const engine::Vector2& p3);
// The same with the ends included; on success `intersection` is the crossing point.
bool SegmentIntersects(const engine::Vector2& p0, const engine::Vector2& p1, const engine::Vector2& p2,
                       const engine::Vector2& p3, engine::Vector2& intersection);
// Even-odd test of the point against the polygon.
bool IsPointInside(const engine::Vector2& point, std::span<const engine::Vector2> polygon);
// One of `items`, drawn with the matching weights. Both lists have the same, non-zero length and
// the weights sum to at least 1.
int BalancingRandom(std::span<const int> items, std::span<const int> ponderations);
// `angle` kept within the arc from `min` to `max`, all three taken modulo 360; outside it, the
// bound that the angle failed.
float ClampAngle(float angle, float min, float max);
// A jump arc from start to end whose top is `height` above the straight line at t = 0.5.
engine::Vector3 Parabola(const engine::Vector3& start, const engine::Vector3& end, float height, float t);
// Samples of the Bézier curve with these control points: count × round(smoothness) of them, from
// the first point to the last; smoothness counts as at least 1.
std::vector<engine::Vector3> MakeSmoothCurve(std::span<const engine::Vector3> points, float smoothness);
// The signed volume between the origin and the triangle with every y set to `height`.
float SignedVolumeOfTriangle(const engine::Vector3& p1, const engine::Vector3& p2, const engine::Vector3& p3,
                             float height);
// The mesh's volume by its triangles at `height`, scaled by `multiplier` on each of the three axes.
float VolumeOfMesh(const engine::Mesh& mesh, float height, float multiplier);
// The smooth surface normal at a ray's hit on a mesh collider, in world space: the vertex normals
// of the triangle met, weighted by the point's weights on its corners, normalised and turned by the
// collider's transform. A hit on another collider, or on a mesh without vertex normals, logs an
// error and gives the hit's own (face) normal.
engine::Vector3 GetMeshColliderNormal(const engine::RaycastHit& hit);

}  // namespace brelmoss::MathUtils
