#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

// Stands in for a collider shaped like its mesh: it collides as the mesh's box (the mesh's
// bounds, in the object's local space, read at every step and query), which turns with the object
// and stretches with its lossy scale. Without a mesh it meets nothing. Added to an object with a
// MeshFilter, it takes the filter's mesh when it wakes.
class MeshCollider final : public Collider {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return _sharedMesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }

  WorldShape worldShape() const override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<Mesh> _sharedMesh;
};

}  // namespace engine
