#pragma once

// Closest points between the parts that world shapes are made of: segments (the core of a sphere
// or capsule) and oriented boxes. Engine code for the shape tests.

#include "engine/math/Vector3.h"
#include "engine/physics/WorldShape.h"

namespace engine {

Vector3 ClosestOnSegment(const Vector3& point, const Vector3& a, const Vector3& b);
// The nearest points of segments p1-q1 and p2-q2: `onFirst` on the first, `onSecond` on the second.
void ClosestBetweenSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                            Vector3& onFirst, Vector3& onSecond);
// The point of the box nearest to `point` (the point itself when inside).
Vector3 ClosestOnBox(const Vector3& point, const WorldShape& box);
float PointBoxSqDistance(const Vector3& point, const WorldShape& box);
// The point of segment a-b nearest to the box (on an even stretch, the first such point).
Vector3 ClosestOnSegmentToBox(const Vector3& a, const Vector3& b, const WorldShape& box);

}  // namespace engine
