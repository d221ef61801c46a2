#pragma once

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace brelmoss {

// Gives its object a flat-shaded look: when the object starts, the mesh of its MeshFilter (or,
// without one, the shared mesh of its SkinnedMeshRenderer) is replaced by a copy whose triangles
// each have corners of their own carrying the face normal.
class RecalculateMesh : public engine::MonoBehaviour {
 public:
  void Recalculate();
  // Three vertices per triangle of `mesh` (positions, and uv when the source has one per vertex),
  // triangles 0, 1, 2, ... in order, each corner with its face's normal. Colours and other
  // attributes are not copied.
  static std::shared_ptr<engine::Mesh> _Recalculate(const engine::Mesh& mesh);
  // normalised Cross(B - A, C - A) for the corners at indices a, b, c.
  static engine::Vector3 SurfaceNormalFromIndices(const std::vector<engine::Vector3>& vertices, int a, int b, int c);

 protected:
  void Start() override;
};

}  // namespace brelmoss
