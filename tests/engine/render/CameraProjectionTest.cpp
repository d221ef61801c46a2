/*
 * Checks the conversions between world, screen and viewport points on a 540 x 960 screen. Known
 * points are projected and brought back, then rays cast through projected points must pass through
 * the originals. The poses mix perspective and orthographic lenses, full and partial viewports,
 * and turned cameras. A last test covers where the aspect comes from.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/CameraProjection.h"
#include "tests/engine/math/Near.h"

namespace engine {
namespace {

using testing::Near;

// The angle is the full vertical field of view in degrees; the rect is in fractions of the screen,
// covering all of it by default.
CameraLens Perspective(float fieldOfView, Rect rect = {0, 0, 1, 1}) {
  CameraLens lens;
  lens.fieldOfView = fieldOfView;
  lens.rect = rect;
  return lens;
}

// The size is half the visible height in world units, whatever the depth.
CameraLens Orthographic(float size, Rect rect = {0, 0, 1, 1}) {
  CameraLens lens;
  lens.orthographic = true;
  lens.orthographicSize = size;
  lens.rect = rect;
  return lens;
}

// The length of the cross product equals the perpendicular distance only for a direction of unit
// length. It measures to the whole line, so a point behind the origin can also give zero.
float DistanceFromRay(const Ray& ray, const Vector3& point) {
  return Vector3::Cross(point - ray.origin(), ray.direction()).magnitude();
}

TEST(CameraProjection, KnownPointsLandWhereTheLensPutsThem) {
  struct Case {
    const char* what;
    CameraLens lens;
    Vector3 position;
    Quaternion rotation;
    Vector3 world;
    // Pixels from the bottom left in x and y; z is the depth along the camera's forward axis in
    // world units.
    Vector3 screen;
  };
  const float aspect = 540.0f / 960.0f;
  // At 90 degrees the half height equals the depth, as tan 45 is 1: a point 10 up at depth 10
  // lands on the top row, 960. For the rect at 0.5 with height 0.25, the picture is 540 x 240
  // starting at y = 480, so its aspect is 2.25 and a size of 2 puts its top right corner at world
  // (4.5, 2), pixel (540, 720).
  const Case cases[] = {
      {"ahead is the centre", Perspective(90), {}, {}, {0, 0, 10}, {270, 480, 10}},
      {"half the field of view up is the top", Perspective(90), {}, {}, {0, 10, 10}, {270, 960, 10}},
      {"the width follows the aspect", Perspective(90), {}, {}, {-10 * aspect, -10, 10}, {0, 0, 10}},
      {"narrower lens", Perspective(60), {}, {}, {0, 10 * std::tan(Mathf::Deg2Rad * 30), 10}, {270, 960, 10}},
      {"orthographic size is half the height", Orthographic(5), {0, 0, -10}, {}, {0, 5, 0}, {270, 960, 10}},
      {"orthographic keeps size with depth", Orthographic(5), {0, 0, -10}, {}, {5 * aspect, -5, 90}, {540, 0, 100}},
      {"viewport rect moves and shrinks the picture",
       Perspective(90, {0.5f, 0, 0.5f, 0.5f}),
       {},
       {},
       {0, 0, 4},
       {405, 240, 4}},
      {"a rect's own aspect: 540 x 240",
       Orthographic(2, {0, 0.5f, 1, 0.25f}),
       {},
       {},
       {2 * 2.25f, 2, 1},
       {540, 720, 1}},
      {"looking down at the origin",
       Perspective(60),
       {0, 10, -10},
       Quaternion::Euler(45, 0, 0),
       {0, 0, 0},
       {270, 480, std::sqrt(200.0f)}},
      {"turned right, right is ahead",
       Perspective(60),
       {1, 0, 0},
       Quaternion::Euler(0, 90, 0),
       {6, 0, 0},
       {270, 480, 5}},
  };
  for (const Case& c : cases) {
    const CameraProjection camera(c.lens, c.position, c.rotation, 540, 960);
    EXPECT_TRUE(Near(camera.WorldToScreenPoint(c.world), c.screen, 1e-2f)) << c.what;
    // The way back needs the depth in screen z, since a pixel alone names a whole ray.
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint(c.screen), c.world, 1e-3f)) << c.what;
  }
}

TEST(CameraProjection, WorldToScreenToRayPassesThroughThePoint) {
  struct Pose {
    CameraLens lens;
    Vector3 position;
    Quaternion rotation;
  };
  const Pose poses[] = {
      {Perspective(60), {0, 20, -15}, Quaternion::Euler(55, 0, 0)},
      {Perspective(65, {0.1f, 0.2f, 0.6f, 0.5f}), {3, 4, 5}, Quaternion::Euler(10, 200, 5)},
      {Orthographic(7), {0, 30, 0}, Quaternion::Euler(90, 0, 0)},
      {Orthographic(3, {0.25f, 0.25f, 0.5f, 0.5f}), {-2, 1, -8}, Quaternion::Euler(-20, 30, 0)},
  };
  const Vector3 points[] = {{0, 0, 0}, {4, 0, 2}, {-6, 1, 9}, {1.5f, -2, 3}};
  for (const Pose& pose : poses) {
    const CameraProjection camera(pose.lens, pose.position, pose.rotation, 540, 960);
    const Vector3 forward = pose.rotation * Vector3::forward;
    for (const Vector3& point : points) {
      // Points behind the camera or before the near plane have no ray that starts on that plane
      // and runs forward to them.
      if (Vector3::Dot(point - pose.position, forward) <= pose.lens.nearClipPlane) continue;
      const Vector3 screen = camera.WorldToScreenPoint(point);
      EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), point, 1e-3f)) << point;

      // The same point reached through pixels and through viewport fractions has to give
      // equivalent rays.
      for (const Ray& ray :
           {camera.ScreenPointToRay(screen), camera.ViewportPointToRay(camera.WorldToViewportPoint(point))}) {
        EXPECT_LT(DistanceFromRay(ray, point), 1e-3f) << point;
        // Rules out a ray pointing away from the point, which the distance check can't notice.
        EXPECT_GT(Vector3::Dot(point - ray.origin(), ray.direction()), 0.0f) << point;
        // The ray starts on the near plane.
        EXPECT_NEAR(Vector3::Dot(ray.origin() - pose.position, forward), pose.lens.nearClipPlane, 1e-4f);
        // Orthographic rays are parallel, so their direction is the camera's forward wherever the
        // point lies.
        if (pose.lens.orthographic) {
          EXPECT_TRUE(Near(ray.direction(), forward));
        }
      }
    }
  }
}

TEST(CameraProjection, AspectComesFromTheClampedViewportUnlessSet) {
  EXPECT_FLOAT_EQ(CameraProjection(Perspective(60), {}, {}, 540, 960).aspect(), 0.5625f);
  // The rect starts at the middle and would run past the screen's edge; clamped, it keeps half of
  // each side, 270 x 480, which again has an aspect of 0.5625.
  const CameraProjection half(Perspective(60, {0.5f, 0.5f, 1, 1}), {}, {}, 540, 960);
  EXPECT_EQ(half.pixelRect(), Rect(270, 480, 270, 480));
  EXPECT_FLOAT_EQ(half.aspect(), 0.5625f);

  CameraLens fixed = Perspective(60);
  fixed.aspect = 2;
  EXPECT_FLOAT_EQ(CameraProjection(fixed, {}, {}, 540, 960).aspect(), 2.0f);
}

}  // namespace
}  // namespace engine
