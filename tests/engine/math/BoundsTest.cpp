/*
 * Expected values here pin down the edge rules of the box, ray and rectangle types. A box is built
 * from centre and size and counts its faces as inside, while a rectangle is built from corner and
 * size and leaves out its far edges. Rays normalise their direction, so hit distances are in world
 * units whatever length was passed in.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include "engine/math/Rect.h"
#include "tests/engine/math/Near.h"

namespace engine {
namespace {

using testing::Near;

TEST(Bounds, RaysHitFromOutsideInsideAndAlongFaces) {
  Bounds box({0, 0, 0}, {2, 2, 2});
  struct Case {
    Vector3 origin;
    Vector3 direction;
    bool hits;
    float distance;
  };
  // The box spans -1 to 1 on each axis. The diagonal ray goes from -5 to -1 on all three axes, so
  // its distance is 4 * sqrt(3) = 6.9282. An origin inside the box hits at distance 0. The last
  // ray has climbed to y = 1.5 by the time it reaches x = 1, so it misses.
  const Case cases[] = {
      {{0, 0, -5}, {0, 0, 1}, true, 4},
      {{0, 0, -5}, {0, 0, -1}, false, 0},
      {{3, 3, -5}, {0, 0, 1}, false, 0},
      {{0, 0, 0}, {1, 0, 0}, true, 0},
      {{-5, -5, -5}, {1, 1, 1}, true, 6.92820f},
      {{1, 0, -5}, {0, 0, 1}, true, 4},
      {{1.001f, 0, -5}, {0, 0, 1}, false, 0},
      {{0, 5, 0}, {0, -3, 0}, true, 4},
      {{4, 0, 0}, {-1, 0.5f, 0}, false, 0},
  };
  for (const Case& c : cases) {
    float distance = -1;
    Ray ray(c.origin, c.direction);
    EXPECT_EQ(box.IntersectRay(ray, distance), c.hits) << ray;
    EXPECT_EQ(box.IntersectRay(ray), c.hits) << ray;
    if (c.hits) {
      EXPECT_NEAR(distance, c.distance, 1e-4f) << ray;
      // A step just past the hit must land inside the box, which proves the distance is that of
      // the entry face.
      EXPECT_TRUE(box.Contains(ray.GetPoint(distance + 1e-4f)) || distance == 0) << ray;
    }
  }
}

TEST(Bounds, ContainsEncapsulatesAndIntersectsAsAClosedBox) {
  Bounds box({1, 1, 1}, {2, 4, 6});
  EXPECT_TRUE(Near(box.min(), {0, -1, -2}));
  EXPECT_TRUE(Near(box.max(), {2, 3, 4}));
  EXPECT_TRUE(Near(box.extents(), {1, 2, 3}));
  EXPECT_TRUE(box.Contains({2, 3, 4}));
  EXPECT_FALSE(box.Contains({2.01f, 0, 0}));
  // This box spans x from 2 to 4 and only touches the face at x = 2, which still counts; shifted
  // by 0.1 it no longer does.
  EXPECT_TRUE(box.Intersects(Bounds({3, 1, 1}, {2, 2, 2})));
  EXPECT_FALSE(box.Intersects(Bounds({3.1f, 1, 1}, {2, 2, 2})));
  EXPECT_TRUE(Near(box.ClosestPoint({10, 0, -10}), {2, 0, -2}));
  box.Encapsulate(Vector3{-3, 0, 0});
  box.Encapsulate(Bounds({0, 10, 0}, {1, 1, 1}));
  EXPECT_TRUE(Near(box.min(), {-3, -1, -2}));
  EXPECT_TRUE(Near(box.max(), {2, 10.5f, 4}));
  // Expand adds its amount to the whole size, not to each side: 5 x 11.5 x 6 becomes 7 x 13.5 x 8.
  box.Expand(2);
  EXPECT_TRUE(Near(box.size(), {7, 13.5f, 8}));
}

TEST(Ray, KeepsItsDirectionNormalised) {
  Ray ray({1, 0, 0}, {0, 0, 5});
  EXPECT_TRUE(Near(ray.direction(), Vector3::forward));
  // Two units along the ray, not two times the length 5 that was passed in.
  EXPECT_TRUE(Near(ray.GetPoint(2), {1, 0, 2}));
  ray.SetDirection({0, -3, 0});
  EXPECT_TRUE(Near(ray.direction(), Vector3::down));
}

TEST(Rect, ContainsAndOverlapsAreHalfOpen) {
  Rect rect(10, 20, 30, 40);
  EXPECT_TRUE(Near(rect.center(), {25, 40}));
  EXPECT_TRUE(Near(rect.max(), {40, 60}));
  EXPECT_TRUE(rect.Contains({10, 20}));
  EXPECT_FALSE(rect.Contains({40, 30}));
  EXPECT_FALSE(rect.Contains({20, 60}));
  EXPECT_TRUE(rect.Contains(Vector3(39.9f, 59.9f, 100)));
  EXPECT_TRUE(rect.Overlaps(Rect(39, 59, 5, 5)));
  // The second rectangle starts exactly at x = 40, the excluded edge, so sharing an edge is no
  // overlap.
  EXPECT_FALSE(rect.Overlaps(Rect(40, 20, 5, 5)));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
  // Moving the centre keeps the size: half of 30 x 40 puts the corner at (-15, -20).
  rect.SetCenter({0, 0});
  EXPECT_EQ(rect, Rect(-15, -20, 30, 40));
}

}  // namespace
}  // namespace engine
