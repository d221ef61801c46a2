/*
 * Rebuilds a mesh with unshared corners so that each triangle can hold a single normal, then gives
 * the new mesh to the component the source came from. The source mesh is only read.
 */
#include "game/app/RecalculateMesh.h"

#include "engine/core/Debug.h"
#include "engine/math/Vector2.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace brelmoss {

void RecalculateMesh::Start() { Recalculate(); }

void RecalculateMesh::Recalculate() {
  // A filter that holds no mesh falls through to the skinned renderer.
  if (auto* filter = GetComponent<engine::MeshFilter>(); filter && filter->sharedMesh()) {
    filter->SetMesh(_Recalculate(*filter->sharedMesh()));
  } else if (auto* skinned = GetComponent<engine::SkinnedMeshRenderer>(); skinned && skinned->sharedMesh()) {
    skinned->SetSharedMesh(_Recalculate(*skinned->sharedMesh()));
  } else {
    engine::Debug::LogError("RecalculateMesh on " + name() + " finds no mesh to recalculate");
  }
}

std::shared_ptr<engine::Mesh> RecalculateMesh::_Recalculate(const engine::Mesh& mesh) {
  const std::vector<engine::Vector3>& sourceVertices = mesh.vertices();
  const std::vector<engine::Vector2>& sourceUv = mesh.uv();
  const std::vector<int>& sourceTriangles = mesh.triangles();
  const bool hasUv = !sourceUv.empty();

  std::vector<engine::Vector3> vertices;
  std::vector<engine::Vector3> normals;
  std::vector<engine::Vector2> uv;
  std::vector<int> triangles;
  vertices.reserve(sourceTriangles.size());
  // Indices left over after the last full triple are skipped: 7 indices give two triangles.
  for (std::size_t t = 0; t + 2 < sourceTriangles.size(); t += 3) {
    const engine::Vector3 normal =
        SurfaceNormalFromIndices(sourceVertices, sourceTriangles[t], sourceTriangles[t + 1], sourceTriangles[t + 2]);
    for (std::size_t corner = t; corner < t + 3; ++corner) {
      // Taken before the push, the size is the index of the corner about to be added; a quad of 4
      // vertices and 6 indices becomes 6 vertices indexed 0 to 5.
      triangles.push_back(static_cast<int>(vertices.size()));
      vertices.push_back(sourceVertices[sourceTriangles[corner]]);
      normals.push_back(normal);
      if (hasUv) uv.push_back(sourceUv[sourceTriangles[corner]]);
    }
  }

  auto flat = std::make_shared<engine::Mesh>();
  flat->SetVertices(std::move(vertices));
  flat->SetTriangles(std::move(triangles));
  flat->SetNormals(std::move(normals));
  flat->SetUV(std::move(uv));
  return flat;
}

engine::Vector3 RecalculateMesh::SurfaceNormalFromIndices(const std::vector<engine::Vector3>& vertices, int a, int b,
                                                          int c) {
  const engine::Vector3& cornerA = vertices[a];
  // Corner order sets the side faced: (0,0,0), (1,0,0), (0,1,0) give (0,0,1), and swapping the
  // last two flips it.
  return engine::Vector3::Cross(vertices[b] - cornerA, vertices[c] - cornerA).normalized();
}

}  // namespace brelmoss
