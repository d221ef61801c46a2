/*
 * Exercises welding, simplifying and grid snapping of meshes on small shapes whose results can be
 * worked out by hand. CellMesh builds grids of square cells, either with shared corners, ready for
 * Simplify, or with separate ones that Weld must join first. The results are then judged by vertex
 * positions, facing and total area, because simplification may number vertices and split flat
 * regions in more than one valid way. Failures are expected to leave the mesh alone and write to
 * the log that the fixture captures.
 */
#include "game/app/MeshColliderTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Mesh;
using engine::Vector3;
namespace tools = brelmoss::MeshColliderTools;

// Square cells laid out like the home map's: corners a, a+v, a+u+v, a+u, two triangles each whose
// face normal is Cross(v, u).
class CellMesh {
 public:
  // With `share`, a corner already added at the same spot is reused; otherwise every cell has its own.
  explicit CellMesh(bool share) : _share(share) {}

  // Both triangles start at a and run in the same sense: Cross(v, u + v) and Cross(u + v, u) both
  // equal Cross(v, u). Swapping u and v therefore turns the cell over.
  void Cell(const Vector3& a, const Vector3& u, const Vector3& v) {
    const int p00 = Corner(a), p01 = Corner(a + v), p11 = Corner(a + u + v), p10 = Corner(a + u);
    _triangles.insert(_triangles.end(), {p00, p01, p11, p00, p11, p10});
  }
  Mesh Build() const {
    Mesh mesh;
    mesh.SetVertices(_vertices);
    mesh.SetTriangles(_triangles);
    // Every normal points up, whatever way the cells face. That is right for ground cells; tests
    // on other shapes must judge facing by the triangles instead.
    mesh.SetNormals(std::vector<Vector3>(_vertices.size(), Vector3::up));
    return mesh;
  }

 private:
  // Returns the index of the corner, adding it if needed. The search is linear, which is fine for
  // the few vertices of a test.
  int Corner(const Vector3& p) {
    if (_share) {
      auto found = std::find_if(_vertices.begin(), _vertices.end(), [&](const Vector3& q) { return q == p; });
      if (found != _vertices.end()) return static_cast<int>(found - _vertices.begin());
    }
    _vertices.push_back(p);
    return static_cast<int>(_vertices.size()) - 1;
  }

  bool _share;
  std::vector<Vector3> _vertices;
  std::vector<int> _triangles;
};

// Flat cells on the ground (y = 0), facing up.
Mesh GroundCells(const std::vector<std::pair<int, int>>& cells) {
  // Sharing is needed here: neighbouring cells then use the same indices along their common edge,
  // so Simplify sees one connected surface instead of loose squares.
  CellMesh builder(true);
  for (auto [x, z] : cells) builder.Cell(Vector3(x, 0, z), Vector3::right, Vector3::forward);
  return builder.Build();
}

// The result is not normalized: its length is twice the triangle's area, which Area() relies on,
// and it is zero for a degenerate triangle.
Vector3 FaceNormal(const Mesh& mesh, int triangle) {
  const std::vector<Vector3>& v = mesh.vertices();
  const std::vector<int>& t = mesh.triangles();
  const Vector3 a = v[t[3 * triangle]], b = v[t[3 * triangle + 1]], c = v[t[3 * triangle + 2]];
  return Vector3::Cross(b - a, c - a);
}

float Area(const Mesh& mesh) {
  float area = 0;
  for (int i = 0; i < static_cast<int>(mesh.triangles().size()) / 3; ++i) area += FaceNormal(mesh, i).magnitude() / 2;
  return area;
}

// Compares positions regardless of order, but repeated positions count, so a leftover duplicate
// vertex makes the lists differ. The arguments are taken by value because both get sorted.
bool SameSpots(std::vector<Vector3> actual, std::vector<Vector3> expected) {
  auto before = [](const Vector3& a, const Vector3& b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); };
  std::sort(actual.begin(), actual.end(), before);
  std::sort(expected.begin(), expected.end(), before);
  return actual == expected;
}

class MeshColliderToolsTest : public testing_support::EngineTest {};

TEST_F(MeshColliderToolsTest, WeldMergesVerticesCloserThanTheMergeDistance) {
  struct Case {
    const char* what;
    float offset;
    int vertices;
  };
  // Two triangles over one edge, each with corners of its own; the second one's shared corners are
  // `offset` away from the first one's.
  const std::vector<Case> cases = {
      {"coincident", 0.0f, 4},
      {"squared distance 0.0009", 0.03f, 4},
      {"squared distance 0.0016", 0.04f, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mesh mesh;
    const Vector3 shift(c.offset, 0, 0);
    // Vertices 3 and 4 are the second triangle's copies of 0 and 2, shifted by the offset. A merge
    // drops both and leaves 4 vertices. The limit lies between a distance of 0.03, which merges,
    // and 0.04, which does not.
    mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, Vector3(0, 0, 0) + shift, Vector3(1, 0, 1) + shift, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2, 3, 4, 5});
    mesh.SetNormals(std::vector<Vector3>(6, Vector3::up));
    tools::Weld(mesh, 0, 0.5f);
    EXPECT_EQ(mesh.vertexCount(), c.vertices);
    // Welding discards the normals, so a caller that needs them has to build them again.
    EXPECT_TRUE(mesh.normals().empty());
    if (c.vertices == 4) {
      // The copies 3 and 4 are redirected to 0 and 2, and the old vertex 5 moves down to index 3,
      // so 3, 4, 5 becomes 0, 2, 3.
      EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
      EXPECT_EQ(mesh.vertices()[3], Vector3(1, 0, 0)) << "kept vertices stay in first-seen order";
    }
  }
}

TEST_F(MeshColliderToolsTest, WeldComparesOnlyWithinOneBucket) {
  // The grid starts 0.111111 below the smallest coordinate, so with a step of 1 a bucket border
  // runs at x = 0.888889, between these two.
  Mesh mesh;
  // The last two are 0.02 apart, closer than the 0.03 that merges in the test above, yet they stay
  // separate because they fall into different buckets.
  mesh.SetVertices({{0, 0, 0}, {0.88f, 0, 0}, {0.9f, 0, 0}});
  tools::Weld(mesh, 0, 1.0f);
  EXPECT_EQ(mesh.vertexCount(), 3);
  EXPECT_TRUE(mesh.triangles().empty());
}

TEST_F(MeshColliderToolsTest, WeldRefusesAStepThatIsNotPositive) {
  Mesh mesh = GroundCells({{0, 0}});
  tools::Weld(mesh, 0, 0.0f);
  EXPECT_EQ(mesh.vertexCount(), 4);
  EXPECT_EQ(mesh.normals().size(), 4u) << "the mesh is left as it was";
  EXPECT_TRUE(logs.ContainsError("positive bucket step"));
}

TEST_F(MeshColliderToolsTest, SimplifyTurnsAFlatSquareOfCellsIntoTwoTriangles) {
  Mesh mesh = GroundCells({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
  ASSERT_EQ(mesh.vertexCount(), 9);
  ASSERT_EQ(mesh.triangles().size(), 24u);
  ASSERT_TRUE(tools::Simplify(mesh));
  // The centre and the four side middles are gone: they lie on flat ground or on straight borders,
  // so removing them does not change the shape.
  EXPECT_TRUE(SameSpots(mesh.vertices(), {{0, 0, 0}, {2, 0, 0}, {0, 0, 2}, {2, 0, 2}}));
  ASSERT_EQ(mesh.triangles().size(), 6u);
  for (int i = 0; i < 2; ++i) EXPECT_GT(FaceNormal(mesh, i).y, 0) << "triangles keep facing up";
  EXPECT_FLOAT_EQ(Area(mesh), 4);
  // Normals are there again after simplifying, one for each remaining vertex.
  EXPECT_EQ(mesh.normals(), std::vector<Vector3>(4, Vector3::up));
  EXPECT_EQ(mesh.bounds().max(), Vector3(2, 0, 2));
}

TEST_F(MeshColliderToolsTest, SimplifyingAColliderSimplifiesTheMeshItSharesWithItsFilter) {
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  auto shared = std::make_shared<Mesh>(GroundCells({{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
  ground->AddComponent<engine::MeshFilter>()->SetSharedMesh(shared);
  // The filter has to hold its mesh before this line: the new collider takes the mesh over from
  // it, as the next check confirms.
  auto* collider = ground->AddComponent<engine::MeshCollider>();
  ASSERT_EQ(collider->sharedMesh(), shared);

  ASSERT_TRUE(tools::Simplify(*collider));
  // The mesh is edited in place and not replaced, so everything that shares it, such as the
  // filter, sees the simplified version.
  EXPECT_EQ(collider->sharedMesh(), shared);
  EXPECT_EQ(shared->vertexCount(), 4);
  EXPECT_EQ(shared->triangles().size(), 6u);

  auto* empty = engine::GameObject::Create("Empty")->AddComponent<engine::MeshCollider>();
  EXPECT_FALSE(tools::Simplify(*empty));
  EXPECT_TRUE(logs.ContainsError("MeshColliderTools.Simplify: the mesh collider on Empty has no mesh to simplify"));
}

TEST_F(MeshColliderToolsTest, BorderCornersStayAndStraightBordersOnlySlide) {
  // An L of three cells: its inner corner (1, 1) must stay, the middles of its two long sides go.
  Mesh mesh = GroundCells({{0, 0}, {1, 0}, {0, 1}});
  ASSERT_TRUE(tools::Simplify(mesh));
  EXPECT_TRUE(SameSpots(mesh.vertices(), {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2}}));
  // An outline of 6 corners without inner vertices splits into 6 - 2 = 4 triangles, which is 12
  // indices.
  EXPECT_EQ(mesh.triangles().size(), 12u);
  EXPECT_FLOAT_EQ(Area(mesh), 3) << "the outline is unchanged";
  for (int i = 0; i < 4; ++i) EXPECT_GT(FaceNormal(mesh, i).y, 0);
}

TEST_F(MeshColliderToolsTest, AWeldedCubeOfCellsKeepsItsCornersAndFaces) {
  // Each face of the cube from (-1, -1, -1) to (1, 1, 1) is 2 x 2 cells with corners of their own.
  struct Side {
    Vector3 normal, u, v;
  };
  // In each entry u and v are ordered so that Cross(v, u) equals the normal. For up,
  // Cross(forward, right) is up. Exchanging them would make that side face inwards.
  const std::vector<Side> sides = {
      {Vector3::up, Vector3::right, Vector3::forward}, {Vector3::down, Vector3::forward, Vector3::right},
      {Vector3::right, Vector3::forward, Vector3::up}, {Vector3::left, Vector3::up, Vector3::forward},
      {Vector3::forward, Vector3::up, Vector3::right}, {Vector3::back, Vector3::right, Vector3::up},
  };
  CellMesh builder(false);
  for (const Side& side : sides) {
    for (int i = 0; i < 2; ++i) {
      // The side's lowest corner is normal - u - v, and i and j step from there in units of one
      // cell. For up, that is (-1, 1, -1).
      for (int j = 0; j < 2; ++j) builder.Cell(side.normal - side.u - side.v + side.u * i + side.v * j, side.u, side.v);
    }
  }
  Mesh mesh = builder.Build();
  // The 24 cells bring 96 separate corners. Welding leaves the 3 x 3 x 3 grid points without the
  // centre, 26, and joins the sides along the cube's edges. Unwelded, every cell would be an
  // island whose four corners are border corners that must stay.
  tools::Weld(mesh, 0, 0.5f);
  ASSERT_EQ(mesh.vertexCount(), 26);
  ASSERT_TRUE(tools::Simplify(mesh));

  std::vector<Vector3> corners;
  for (float x : {-1.0f, 1.0f})
    for (float y : {-1.0f, 1.0f})
      for (float z : {-1.0f, 1.0f}) corners.emplace_back(x, y, z);
  EXPECT_TRUE(SameSpots(mesh.vertices(), corners));
  ASSERT_EQ(mesh.triangles().size(), 36u);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    const Vector3 normal = FaceNormal(mesh, i).normalized();
    // A triangle cutting across an edge or corner would have a slanted normal and match no side.
    // Together with the area check below, this rules out both cut-off corners and inverted faces.
    const bool outward =
        std::any_of(sides.begin(), sides.end(), [&](const Side& side) { return normal == side.normal; });
    EXPECT_TRUE(outward) << normal << ": every triangle lies in a side and faces out";
  }
  EXPECT_FLOAT_EQ(Area(mesh), 24);
}

// Welding still merges the two coincident points. Simplify then counts having nothing to collapse
// as success and does not remove the unused vertices.
TEST_F(MeshColliderToolsTest, AMeshWithoutTrianglesKeepsItsVertices) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {0, 0, 0}, {3, 0, 0}});
  tools::Weld(mesh, 0, 1.0f);
  EXPECT_EQ(mesh.vertexCount(), 2);
  ASSERT_TRUE(tools::Simplify(mesh));
  EXPECT_EQ(mesh.vertexCount(), 2);
  EXPECT_TRUE(mesh.triangles().empty());
}

TEST_F(MeshColliderToolsTest, ADegenerateTriangleStopsSimplifyAndLeavesTheMesh) {
  Mesh mesh = GroundCells({{0, 0}, {1, 0}});
  std::vector<int> triangles = mesh.triangles();
  // The added triangle uses vertex 0 twice, so it has no area and no proper third edge.
  triangles.insert(triangles.end(), {0, 0, 1});
  mesh.SetTriangles(triangles);
  EXPECT_FALSE(tools::Simplify(mesh));
  // Failure must be all or nothing: vertices and triangles are the same as before the call, even
  // though the two good cells could have been simplified.
  EXPECT_EQ(mesh.vertexCount(), 6);
  EXPECT_EQ(mesh.triangles(), triangles);
  EXPECT_TRUE(logs.ContainsError("A face seems to have three edges that all share a vertice with a given edge."));
}

TEST_F(MeshColliderToolsTest, SnapToGridMovesCoordinatesToTheNearestStep) {
  Mesh mesh;
  // With a step of 0.5, 0.26 is 0.52 steps and goes to 1 step, 0.5; -0.74 is -1.48 steps and goes
  // to -1 step, -0.5.
  mesh.SetVertices({{0.26f, -0.74f, 1.25f}, {0.75f, 2.0f, -1.25f}});
  tools::SnapToGrid(mesh, 0.000001f);
  EXPECT_EQ(mesh.vertices()[0], Vector3(0.26f, -0.74f, 1.25f)) << "a step below 0.00001 does nothing";
  tools::SnapToGrid(mesh, 0.5f);
  // 1.25 and 0.75 are halfway: 2.5 steps goes to 2, 1.5 steps to 2.
  EXPECT_EQ(mesh.vertices()[0], Vector3(0.5f, -0.5f, 1.0f));
  EXPECT_EQ(mesh.vertices()[1], Vector3(1.0f, 2.0f, -1.0f));
}

}  // namespace
