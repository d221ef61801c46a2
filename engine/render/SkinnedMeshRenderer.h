#pragma once

// A renderer for an animated figure's mesh. Bones and skinning are not simulated: the window
// draws the shared mesh as it stands.

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return _sharedMesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> _sharedMesh;
};

}  // namespace engine
