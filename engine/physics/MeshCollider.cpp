#include "engine/physics/MeshCollider.h"

#include <cmath>

#include "engine/render/MeshFilter.h"

namespace engine {

void MeshCollider::Awake() {
  if (_sharedMesh) return;
  if (auto* filter = GetComponent<MeshFilter>()) _sharedMesh = filter->sharedMesh();
}

WorldShape MeshCollider::worldShape() const {
  if (!_sharedMesh) return WorldShape::Nothing(WorldPose(Vector3::zero).point);
  const Bounds& box = _sharedMesh->bounds();
  Pose pose = WorldPose(box.center());
  Vector3 extents = Vector3::Scale(box.extents(), pose.scale);
  for (int i = 0; i < 3; ++i) extents[i] = std::fabs(extents[i]);
  return WorldShape::Box(pose.point, pose.rotation, extents);
}

}  // namespace engine
