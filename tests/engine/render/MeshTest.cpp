/*
 * Checks mesh data handling and the built-in shapes. A small folded mesh with known areas serves
 * the tests of normals, bounds, refused input and dropped attributes. The primitives are then
 * checked for size, sharing and triangle winding, using the cross product of two edges as the face
 * direction.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"
#include "tests/engine/math/Near.h"
#include "tests/support/CapturedLogs.h"

namespace engine {
namespace {

using testing::Near;

// A unit square in the xz plane, folded up along x = 1 into a 1 × 2 rectangle standing in the
// yz plane; both seen from above-left.
Mesh FoldedSquares() {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {1, 2, 1}, {1, 2, 0}});
  // The winding makes the cross product of the first two edges point up on the floor and left on
  // the wall. Both parts share vertices 2 and 3, so normals blend along the fold.
  mesh.SetTriangles({0, 1, 2, 0, 2, 3, 3, 2, 4, 3, 4, 5});
  return mesh;
}

TEST(Mesh, NormalsAreAreaWeightedSumsOfFaceNormals) {
  Mesh mesh = FoldedSquares();
  mesh.RecalculateNormals();
  ASSERT_EQ(mesh.normals().size(), 6u);
  EXPECT_TRUE(Near(mesh.normals()[0], Vector3::up));
  EXPECT_TRUE(Near(mesh.normals()[1], Vector3::up));
  EXPECT_TRUE(Near(mesh.normals()[4], Vector3::left));
  // On the fold, each corner weighs the triangles that meet there by their areas: two small up
  // and one large left at vertex 2, one small up and two large left at vertex 3.
  EXPECT_TRUE(Near(mesh.normals()[2], Vector3(-1, 1, 0).normalized()));
  // A cross product is twice as long as its triangle's area: 1 for a floor triangle, 2 for a wall
  // one. Vertex 3 sums one up and two left to (-4, 1, 0); without the weights it would be (-2, 1,
  // 0).
  EXPECT_TRUE(Near(mesh.normals()[3], Vector3(-4, 1, 0).normalized()));
}

TEST(Mesh, SettingTrianglesRecalculatesTheBounds) {
  Mesh mesh = FoldedSquares();
  EXPECT_TRUE(Near(mesh.bounds().min(), {0, 0, 0}));
  EXPECT_TRUE(Near(mesh.bounds().max(), {1, 2, 1}));

  // Moving vertices without changing their count leaves the bounds stale: the corner at x = 3
  // shows up after RecalculateBounds.
  mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {1, 2, 1}, {3, 2, 0}});
  EXPECT_TRUE(Near(mesh.bounds().max(), {1, 2, 1}));
  mesh.RecalculateBounds();
  EXPECT_TRUE(Near(mesh.bounds().max(), {3, 2, 1}));
}

TEST(Mesh, InconsistentDataIsRefusedWithAnError) {
  testing_support::CapturedLogs logs;
  Mesh mesh = FoldedSquares();
  mesh.SetUV(std::vector<Vector2>(6));

  // Two indices don't make a triangle, and index 6 is one past the last vertex.
  mesh.SetTriangles({0, 1});
  mesh.SetTriangles({0, 1, 6});
  // A single vertex would leave the existing triangles pointing at missing ones, so the call is
  // refused and all six stay.
  mesh.SetVertices({{0, 0, 0}});
  mesh.SetNormals({Vector3::up});
  mesh.SetColors(std::vector<Color>(5));

  EXPECT_EQ(mesh.triangles().size(), 12u);
  EXPECT_EQ(mesh.vertexCount(), 6);
  EXPECT_TRUE(mesh.normals().empty());
  EXPECT_TRUE(mesh.colors().empty());
  EXPECT_EQ(mesh.uv().size(), 6u);
  EXPECT_EQ(logs.Count(LogType::Error), 5);
}

TEST(Mesh, NewVertexCountDropsAttributesAndClearEmptiesEverything) {
  Mesh mesh = FoldedSquares();
  mesh.RecalculateNormals();
  mesh.SetUV(std::vector<Vector2>(6));
  const unsigned updates = mesh.updateCount();

  // Growing to seven vertices keeps the indices valid, but normals and UVs made for six no longer
  // match and are dropped.
  mesh.SetVertices(std::vector<Vector3>(7));
  EXPECT_TRUE(mesh.normals().empty());
  EXPECT_TRUE(mesh.uv().empty());
  EXPECT_GT(mesh.updateCount(), updates);

  mesh.Clear();
  EXPECT_EQ(mesh.vertexCount(), 0);
  EXPECT_TRUE(mesh.triangles().empty());
  // One vertex is accepted now because Clear removed the triangles that needed more.
  mesh.SetVertices({{1, 2, 3}});
  EXPECT_EQ(mesh.vertexCount(), 1);
}

TEST(PrimitiveMesh, ShapesHaveTheEngineSizes) {
  struct Case {
    PrimitiveType type;
    Vector3 size;
  };
  const Case cases[] = {
      {PrimitiveType::Cube, {1, 1, 1}}, {PrimitiveType::Sphere, {1, 1, 1}},  {PrimitiveType::Cylinder, {1, 2, 1}},
      {PrimitiveType::Quad, {1, 1, 0}}, {PrimitiveType::Plane, {10, 0, 10}},
  };
  for (const Case& c : cases) {
    std::shared_ptr<Mesh> mesh = PrimitiveMesh(c.type);
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(Near(mesh->bounds().center(), Vector3::zero)) << mesh->name;
    EXPECT_TRUE(Near(mesh->bounds().size(), c.size)) << mesh->name;
    EXPECT_EQ(mesh->normals().size(), mesh->vertices().size()) << mesh->name;
    EXPECT_EQ(mesh->uv().size(), mesh->vertices().size()) << mesh->name;
    // Compares pointers: users of a type hold the same mesh, so changing it through one would show
    // in all.
    EXPECT_EQ(PrimitiveMesh(c.type), mesh) << "built once and shared";
  }
}

TEST(PrimitiveMesh, EveryTriangleFacesTheWayItsNormalsPoint) {
  for (PrimitiveType type : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Quad,
                             PrimitiveType::Plane}) {
    std::shared_ptr<Mesh> mesh = PrimitiveMesh(type);
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto& t = mesh->triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
      // Left unnormalised, since the checks need only its sign and whether it is zero.
      const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
      ASSERT_GT(face.sqrMagnitude(), 0.0f) << mesh->name << " triangle " << i / 3 << " has no area";
      const Vector3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
      // Outward for the closed shapes; along the vertex normals everywhere.
      if (type != PrimitiveType::Quad && type != PrimitiveType::Plane) {
        EXPECT_GT(Vector3::Dot(face, centroid), 0.0f) << mesh->name << " triangle " << i / 3;
      }
      for (int corner = 0; corner < 3; ++corner) {
        // Smooth normals on round shapes differ from the face's direction, so the check asks for
        // the same side, not for equality.
        EXPECT_GT(Vector3::Dot(face, n[t[i + corner]]), 0.0f) << mesh->name << " triangle " << i / 3;
      }
    }
  }
  EXPECT_TRUE(Near(PrimitiveMesh(PrimitiveType::Quad)->normals()[0], Vector3::back));
  EXPECT_TRUE(Near(PrimitiveMesh(PrimitiveType::Plane)->normals()[0], Vector3::up));
}

}  // namespace
}  // namespace engine
