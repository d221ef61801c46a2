#pragma once

// Lit meshes drawn in instanced batches, so a scene of thousands of renderers that share a few
// meshes costs a few draw calls: every draw of one mesh with one texture and one winding becomes
// one instanced call, each renderer's transform and colour going in a per-instance buffer. Light
// comes from one fixed directional sun (from the upper left behind the viewer); a mesh without
// normals is drawn at full colour. The caller sets depth, blending and culling.

#include <epoxy/gl.h>

#include <tuple>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/window/GlProgram.h"
#include "engine/window/GpuMeshCache.h"

namespace engine {

struct LitMeshDraw {
  const Mesh* mesh = nullptr;
  GLuint texture = 0;
  glm::mat4 model{1.0f};
  Color color;
};

class LitMeshBatches {
 public:
  // Batches keep the order in which each first appears (opaque things, which the depth test
  // sorts), or only draws next to each other merge (transparent things, drawn far to near).
  enum class Order { FirstAppearance, AsGiven };

  explicit LitMeshBatches(GpuMeshCache& meshes);
  ~LitMeshBatches();
  LitMeshBatches(const LitMeshBatches&) = delete;
  LitMeshBatches& operator=(const LitMeshBatches&) = delete;

  void Draw(const std::vector<LitMeshDraw>& draws, Order order, const glm::mat4& viewProjection);

 private:
  struct Instance {
    float modelViewProjection[16];
    float normalMatrix[9];
    float color[4];
  };

  // The mesh's instance id, the texture, and whether the transform mirrors.
  using Key = std::tuple<int, GLuint, bool>;

  struct Batch {
    Key key;
    const Mesh* mesh;
    std::size_t first;
    std::size_t count;
  };

  void Group(const std::vector<LitMeshDraw>& draws, Order order, const glm::mat4& viewProjection);
  void BindInstances(std::size_t first);

  GpuMeshCache& _meshes;
  GlProgram _program;
  GLuint _instanceBuffer = 0;
  // Kept from frame to frame, so a frame allocates nothing once the scene has settled.
  std::vector<Instance> _instances;
  std::vector<Batch> _batches;
  std::vector<std::size_t> _batchOfDraw;
};

}  // namespace engine
