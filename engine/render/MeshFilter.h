#pragma once

// Holds the mesh a MeshRenderer on the same object draws.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/InstancedAsset.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  // The assigned mesh, maybe shared (every primitive shares one); changing it changes them all.
  const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh.shared(); }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh.SetShared(std::move(mesh)); }
  // This filter's own mesh: the first call copies the shared one (see InstancedAsset).
  const std::shared_ptr<Mesh>& mesh() { return _mesh.Own(); }
  // Assigns a mesh that mesh() then returns as this filter's own, without a copy.
  void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh.SetOwned(std::move(mesh)); }

 private:
  InstancedAsset<Mesh> _mesh;
};

}  // namespace engine
