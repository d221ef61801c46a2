#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

// A collider shaped like its mesh. Rays meet the mesh's triangles, as the object's transform
// places them, from their front side only (see Mesh), so a ray from inside a closed mesh meets
// nothing; a hit names the triangle and the point's weights on its corners. Trigger contacts,
// resting bodies and overlaps use the mesh's box instead (its bounds, in the object's local space,
// read at every step and query), which turns with the object and stretches with its lossy scale.
// Without a mesh it meets nothing. Added to an object with a MeshFilter, it takes the filter's
// mesh when it wakes.
class MeshCollider final : public Collider {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return _sharedMesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }

  WorldShape worldShape() const override;
  // The nearest front face within maxDistance; equally near faces go to the first in the list.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) override;

 protected:
  void Awake() override;
  // Custom: the box follows the mesh, which may change under the collider.
  LocalShape localShape() const override { return {}; }

 private:
  std::shared_ptr<Mesh> _sharedMesh;
};

}  // namespace engine
