#pragma once

#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"

namespace engine {

// Stands in for a collider shaped like a mesh: it collides as the mesh's box, `meshBounds`, given
// in the object's local space, which turns with the object and stretches with its lossy scale.
// Set it from the mesh's bounds when the mesh is assigned or changes.
class MeshCollider final : public Collider {
 public:
  const Bounds& meshBounds() const { return _meshBounds; }
  void SetMeshBounds(const Bounds& bounds) { _meshBounds = bounds; }

  WorldShape worldShape() const override;

 private:
  Bounds _meshBounds;
};

}  // namespace engine
