/*
 * Checks overlap and penetration between spheres, capsules and boxes against tables of hand-worked
 * cases. Each row pairs two shapes with the expected answer, and one loop per test runs the rows.
 * The overlap rows sit just inside or just outside contact, so a test on bounding boxes alone
 * would fail some of them. The penetration rows also give the direction and distance that part the
 * shapes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/ShapePenetration.h"
#include "engine/physics/WorldShape.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::WorldShape;

WorldShape Sphere(const Vector3& center, float radius) { return WorldShape::Sphere(center, radius); }
// The half length runs from the centre to the end of the inner segment and the radius comes on
// top, so a capsule of 1.0 and 0.5 reaches 1.5 above its centre.
WorldShape UprightCapsule(const Vector3& center, float halfLength, float radius) {
  return WorldShape::Capsule(center, Vector3::up * halfLength, radius);
}
// The box takes half extents, so 0.5 gives a cube with sides of 1 whose faces lie 0.5 from the
// centre.
WorldShape Cube(const Vector3& center, const Quaternion& rotation = Quaternion::identity) {
  return WorldShape::Box(center, rotation, Vector3::one * 0.5f);
}
// Turned like this, a cube points its vertical edges along x and z, 0.707 from the centre, while
// its faces stay 0.5 away along the diagonals.
const Quaternion kYaw45 = Quaternion::Euler(0.0f, 45.0f, 0.0f);

TEST(WorldShapeTest, OverlapsIsExactBeyondTheBoundingBoxes) {
  struct Case {
    const char* name;
    WorldShape a;
    WorldShape b;
    bool overlaps;
  };
  // Exact contact counts as overlap: radii of 0.5 and 0.5 at distance 1.0 give true. At the box
  // corner (0.5, 0.5), a sphere centred at 0.85, 0.85 is 0.495 away, more than its radius of 0.45,
  // while one at 0.8, 0.8 is 0.424 away and overlaps.
  const std::vector<Case> cases = {
      {"spheres touching", Sphere(Vector3::zero, 0.5f), Sphere({1.0f, 0.0f, 0.0f}, 0.5f), true},
      {"spheres apart", Sphere(Vector3::zero, 0.5f), Sphere({1.01f, 0.0f, 0.0f}, 0.5f), false},
      {"sphere on a box face", Sphere({1.0f, 0.0f, 0.0f}, 0.5f), Cube(Vector3::zero), true},
      // The boxes around them overlap; the shapes stop short of the corner.
      {"sphere beside a box corner", Sphere({0.85f, 0.85f, 0.0f}, 0.45f), Cube(Vector3::zero), false},
      {"sphere at a box corner", Sphere({0.8f, 0.8f, 0.0f}, 0.45f), Cube(Vector3::zero), true},
      {"sphere beside a turned box", Sphere({0.75f, 0.0f, 0.75f}, 0.3f), Cube(Vector3::zero, kYaw45), false},
      {"sphere inside a box", Sphere(Vector3::zero, 0.1f), Cube(Vector3::zero), true},
      {"capsule side against a sphere", UprightCapsule(Vector3::zero, 1.0f, 0.5f), Sphere({0.85f, 0.8f, 0.0f}, 0.4f),
       true},
      {"sphere beyond a capsule tip", UprightCapsule(Vector3::zero, 1.0f, 0.5f), Sphere({0.6f, 1.6f, 0.0f}, 0.3f),
       false},
      {"crossing capsules", UprightCapsule(Vector3::zero, 1.0f, 0.2f),
       WorldShape::Capsule({0.0f, 0.5f, 0.0f}, Vector3::right * 2.0f, 0.2f), true},
      {"capsules crossed at a distance", UprightCapsule(Vector3::zero, 1.0f, 0.2f),
       WorldShape::Capsule({0.0f, 0.5f, 0.41f}, Vector3::right * 2.0f, 0.2f), false},
      {"lying capsule through a box", WorldShape::Capsule(Vector3::zero, Vector3::right * 3.0f, 0.1f),
       Cube(Vector3::zero), true},
      {"slanted capsule past a box edge",
       WorldShape::Capsule({0.9f, 0.0f, 0.9f}, Vector3(1.0f, 0.0f, -1.0f) * 2.0f, 0.2f), Cube(Vector3::zero), false},
      {"slanted capsule over a box edge",
       WorldShape::Capsule({0.6f, 0.0f, 0.6f}, Vector3(1.0f, 0.0f, -1.0f) * 2.0f, 0.2f), Cube(Vector3::zero), true},
      {"boxes face to face", Cube(Vector3::zero), Cube({1.0f, 0.0f, 0.0f}), true},
      {"boxes apart", Cube(Vector3::zero), Cube({1.01f, 0.0f, 0.0f}), false},
      // A cube turned 45 degrees reaches 0.707 along x.
      {"turned box reaching a face", Cube(Vector3::zero), Cube({1.2f, 0.0f, 0.0f}, kYaw45), true},
      {"turned box short of a face", Cube(Vector3::zero), Cube({1.22f, 0.0f, 0.0f}, kYaw45), false},
      // Two cubes standing on an edge, the edges crossing at right angles: only the axis across
      // both edges (y) can part them, once the gap passes 2 x 0.707.
      {"edges passing each other", Cube(Vector3::zero, Quaternion::Euler(0.0f, 0.0f, 45.0f)),
       Cube({0.0f, 1.45f, 0.0f}, Quaternion::Euler(45.0f, 0.0f, 0.0f)), false},
      {"edges crossing", Cube(Vector3::zero, Quaternion::Euler(0.0f, 0.0f, 45.0f)),
       Cube({0.0f, 1.38f, 0.0f}, Quaternion::Euler(45.0f, 0.0f, 0.0f)), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Overlaps(c.a, c.b), c.overlaps) << c.name;
    // The answer must not depend on argument order, and the swap also runs the mixed pairs with
    // their kinds reversed.
    EXPECT_EQ(Overlaps(c.b, c.a), c.overlaps) << c.name << ", the other way round";
  }
}

TEST(WorldShapeTest, PenetrationGivesTheShortestWayOut) {
  struct Case {
    const char* name;
    WorldShape a;
    WorldShape b;
    bool overlaps;
    // Unit direction in which a has to move to leave b, so swapping the two shapes would flip it.
    Vector3 normal;
    float depth;
  };
  // With several ways out, the shortest wins: the box at (0, 0.9, 0.2) overlaps by 0.1 along y but
  // 0.8 along z, so the answer is up. For a sphere centre inside the box, the depth is the way to
  // the face plus the radius: 0.1 + 0.1 = 0.2.
  const std::vector<Case> cases = {
      {"sphere on a sphere", Sphere({0.0f, 0.8f, 0.0f}, 0.5f), Sphere(Vector3::zero, 0.5f), true, Vector3::up, 0.2f},
      {"sphere sunk into a box top", Sphere({0.0f, 0.6f, 0.0f}, 0.2f), Cube(Vector3::zero), true, Vector3::up, 0.1f},
      {"sphere centre inside a box, near its top", Sphere({0.0f, 0.4f, 0.1f}, 0.1f), Cube(Vector3::zero), true,
       Vector3::up, 0.2f},
      {"capsule lying on a box", WorldShape::Capsule({0.3f, 0.6f, 0.0f}, Vector3::right, 0.2f), Cube(Vector3::zero),
       true, Vector3::up, 0.1f},
      {"box on a box", Cube({0.0f, 0.9f, 0.2f}), Cube(Vector3::zero), true, Vector3::up, 0.1f},
      {"box against a box's side", Cube({0.9f, 0.2f, 0.0f}), Cube(Vector3::zero), true, Vector3::right, 0.1f},
      {"box on a sphere", Cube({0.0f, 0.9f, 0.0f}), Sphere(Vector3::zero, 0.5f), true, Vector3::up, 0.1f},
      {"box on a turned box's top face", Cube({0.0f, 0.95f, 0.0f}), Cube(Vector3::zero, kYaw45), true, Vector3::up,
       0.05f},
      {"apart", Sphere({0.0f, 2.0f, 0.0f}, 0.5f), Cube(Vector3::zero), false, {}, 0.0f},
  };
  for (const Case& c : cases) {
    // The assertions below don't print the row, so the trace adds its name to their failures.
    SCOPED_TRACE(c.name);
    Vector3 normal;
    float depth = 0.0f;
    ASSERT_EQ(engine::Penetration(c.a, c.b, normal, depth), c.overlaps);
    // Without an overlap there is no way out to compare, so normal and depth are left unchecked.
    if (!c.overlaps) continue;
    EXPECT_EQ(normal, c.normal);
    // Sizes such as 0.9 have no exact float form, so the depth is compared with a tolerance.
    EXPECT_NEAR(depth, c.depth, 1e-4f);
  }
}

}  // namespace
