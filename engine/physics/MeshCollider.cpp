#include "engine/physics/MeshCollider.h"

#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshCollider::Awake() {
  // A mesh set before waking wins over the filter's.
  if (_sharedMesh) return;
  if (auto* filter = GetComponent<MeshFilter>()) _sharedMesh = filter->sharedMesh();
}

WorldShape MeshCollider::worldShape() const {
  if (!_sharedMesh) return WorldShape::Nothing(WorldPose(*transform(), Vector3::zero).point);
  const Bounds& box = _sharedMesh->bounds();
  const WorldPose pose(*transform(), box.center());
  Vector3 extents = Vector3::Scale(box.extents(), pose.scale);
  // A mirroring scale is negative, and half sizes must not be: extent 2 at scale -3 gives 6, not
  // -6.
  for (int i = 0; i < 3; ++i) extents[i] = std::fabs(extents[i]);
  return WorldShape::Box(pose.point, pose.rotation, extents);
}

bool MeshCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  if (!_sharedMesh) return false;
  const std::vector<Vector3>& vertices = _sharedMesh->vertices();
  const std::vector<int>& triangles = _sharedMesh->triangles();
  const Matrix4x4 toWorld = transform()->localToWorldMatrix();
  const Vector3& origin = ray.origin();
  const Vector3& direction = ray.direction();
  int found = -1;
  float nearest = maxDistance;
  Vector3 weights;
  Vector3 faceNormal;
  // Moller-Trumbore, on the corners in world space so a non-uniform scale bends nothing.
  for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
    const Vector3 a = toWorld.MultiplyPoint3x4(vertices[triangles[first]]);
    const Vector3 ab = toWorld.MultiplyPoint3x4(vertices[triangles[first + 1]]) - a;
    const Vector3 ac = toWorld.MultiplyPoint3x4(vertices[triangles[first + 2]]) - a;
    const Vector3 p = Vector3::Cross(direction, ac);
    // Positive exactly when the ray comes at the front face, whose normal is Cross(ab, ac).
    const float determinant = Vector3::Dot(ab, p);
    // Written as a negated comparison so that NaN is skipped too, along with back faces, edge-on
    // rays and triangles without area.
    if (!(determinant > 1e-12f)) continue;
    const Vector3 s = origin - a;
    const float u = Vector3::Dot(s, p) / determinant;
    if (u < 0.0f || u > 1.0f) continue;
    const Vector3 q = Vector3::Cross(s, ab);
    const float v = Vector3::Dot(direction, q) / determinant;
    if (v < 0.0f || u + v > 1.0f) continue;
    const float distance = Vector3::Dot(ac, q) / determinant;
    // The first face may lie exactly at maxDistance; after that an equal distance loses, which
    // keeps the earlier triangle.
    if (distance < 0.0f || distance > nearest || (found >= 0 && distance == nearest)) continue;
    found = static_cast<int>(first / 3);
    nearest = distance;
    // In corner order a, b, c: u = 0.25 and v = 0.5 give (0.25, 0.25, 0.5).
    weights = Vector3(1.0f - u - v, u, v);
    faceNormal = Vector3::Cross(ab, ac).normalized();
  }
  if (found < 0) return false;
  hit = RaycastHit{};
  FillHit(ray, nearest, faceNormal, hit);
  hit.triangleIndex = found;
  hit.barycentricCoordinate = weights;
  return true;
}

}  // namespace engine
