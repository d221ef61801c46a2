/*
 * Checks that a mesh with shared corners is turned into a flat-shaded one, and that the component
 * does this to its object's mesh when it starts. The tests start from a cube whose data makes
 * mistakes visible, then compare the result corner by corner. Step() runs the component's start,
 * so the meshes have to be assigned before it.
 */
#include "game/app/RecalculateMesh.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::RecalculateMesh;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

// The cube from (0, 0, 0) to (1, 1, 1) with its 8 corners shared by 12 outward triangles.
std::shared_ptr<Mesh> SharedCornerCube() {
  auto mesh = std::make_shared<Mesh>();
  std::vector<Vector3> corners;
  std::vector<Vector2> uv;
  for (int i = 0; i < 8; ++i) {
    // The bits of i are the coordinates: 5 is binary 101 and becomes (1, 0, 1).
    corners.emplace_back(i & 1, (i >> 1) & 1, (i >> 2) & 1);
    // Each corner gets a different u, so a coordinate taken from the wrong corner is noticed.
    uv.emplace_back(i * 0.1f, 0.5f);
  }
  mesh->SetVertices(corners);
  mesh->SetTriangles(
      {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5});
  mesh->SetUV(uv);
  // The positions serve as normals that fit no face, so copying them instead of computing new ones
  // would fail the test.
  mesh->SetNormals(corners);
  return mesh;
}

class RecalculateMeshTest : public testing_support::EngineTest {};

TEST_F(RecalculateMeshTest, EachTriangleGetsCornersOfItsOwnWithTheFaceNormal) {
  const std::shared_ptr<Mesh> cube = SharedCornerCube();
  const std::shared_ptr<Mesh> flat = RecalculateMesh::_Recalculate(*cube);

  // 12 triangles times 3 corners, none shared.
  ASSERT_EQ(flat->vertexCount(), 36);
  std::vector<int> inOrder(36);
  for (int i = 0; i < 36; ++i) inOrder[i] = i;
  EXPECT_EQ(flat->triangles(), inOrder);
  std::vector<Vector3> distinct;
  for (int i = 0; i < 36; ++i) {
    SCOPED_TRACE(i);
    // Corner i of the result comes from the vertex that the i-th index of the source names.
    const int source = cube->triangles()[i];
    EXPECT_EQ(flat->vertices()[i], cube->vertices()[source]);
    EXPECT_EQ(flat->uv()[i], cube->uv()[source]);
    const Vector3 normal = flat->normals()[i];
    // i - i % 3 is the first corner of the same triangle: for 7 it is 6.
    EXPECT_EQ(normal, flat->normals()[i - i % 3]) << "all three corners share the normal";
    // Outward: from the cube's centre towards the corner.
    EXPECT_GT(Vector3::Dot(normal, flat->vertices()[i] - Vector3(0.5f, 0.5f, 0.5f)), 0);
    if (std::find(distinct.begin(), distinct.end(), normal) == distinct.end()) distinct.push_back(normal);
  }
  // The two triangles of a side share a normal, so 12 triangles give 6.
  EXPECT_EQ(distinct.size(), 6u);
}

TEST_F(RecalculateMeshTest, StartingReplacesTheMeshOfTheFilterOrElseOfTheSkinnedRenderer) {
  const std::shared_ptr<Mesh> cube = SharedCornerCube();
  // Both objects use the same cube, so the result must be a new mesh for each; changing the source
  // in place would affect every other user.
  engine::GameObject* filtered = engine::GameObject::Create("Rock");
  auto* filter = filtered->AddComponent<engine::MeshFilter>();
  filter->SetSharedMesh(cube);
  filtered->AddComponent<RecalculateMesh>();

  engine::GameObject* figure = engine::GameObject::Create("Figure");
  // This object has no filter, which makes the component fall back to the skinned renderer.
  auto* skinned = figure->AddComponent<engine::SkinnedMeshRenderer>();
  skinned->SetSharedMesh(cube);
  figure->AddComponent<RecalculateMesh>();

  Step();
  EXPECT_EQ(filter->sharedMesh()->vertexCount(), 36);
  EXPECT_EQ(skinned->sharedMesh()->vertexCount(), 36);
  EXPECT_EQ(cube->vertexCount(), 8) << "the shared source stays as it was";
}

TEST_F(RecalculateMeshTest, AnObjectWithoutAMeshIsReported) {
  engine::GameObject::Create("Empty")->AddComponent<RecalculateMesh>();
  Step();
  EXPECT_TRUE(logs.ContainsError("RecalculateMesh on Empty finds no mesh to recalculate"));
}

}  // namespace
