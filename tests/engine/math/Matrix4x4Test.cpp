/*
 * Matrices are judged by where they send known points and directions, not by their raw entries.
 * The builders for transforms, projections and look-at are tested one by one, then their inverses
 * are checked together.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/engine/math/Near.h"

namespace engine {
namespace {

using testing::Near;

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
  // Forward (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved to (12, 0, 0). Another
  // order would give a different point.
  Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward), {12, 0, 0}));
  EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::forward), {12, 0, 0}));
  // Directions ignore the translation, which sits in the last column.
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward), {2, 0, 0}));
  EXPECT_TRUE(Near(Vector3(m.GetColumn(3)), {10, 0, 0}));
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeOntoTheClipCube) {
  struct Case {
    Matrix4x4 projection;
    Vector3 view;
    Vector3 clip;
  };
  const Matrix4x4 perspective = Matrix4x4::Perspective(90, 2, 1, 100);
  const Matrix4x4 ortho = Matrix4x4::Ortho(-5, 5, -3, 3, 0.5f, 100);
  // The view looks down negative z, with near mapped to -1 and far to 1. With a 90 degree field of
  // view, the half height equals the depth and the aspect of 2 doubles the half width. Perspective
  // depth is not linear: at 10 it is 101/99 - 200/990 = 0.8182.
  const Case cases[] = {
      {perspective, {0, 0, -1}, {0, 0, -1}},  {perspective, {0, 0, -100}, {0, 0, 1}},
      {perspective, {2, 1, -1}, {1, 1, -1}},  {perspective, {-20, 10, -10}, {-1, 1, 0.8182f}},
      {ortho, {5, 3, -0.5f}, {1, 1, -1}},    {ortho, {-5, -3, -100}, {-1, -1, 1}},
      {ortho, {0, 0, -50.25f}, {0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_TRUE(Near(c.projection.MultiplyPoint(c.view), c.clip)) << c.view;
}

TEST(Matrix4x4, LookAtStandsAtTheEyeFacingTheTarget) {
  Matrix4x4 m = Matrix4x4::LookAt({0, 10, -10}, {0, 0, 0}, Vector3::up);
  // The matrix goes from local to world space, so the origin lands on the eye.
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::zero), {0, 10, -10}));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward), Vector3(0, -1, 1).normalized()));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::right), Vector3::right));
}

TEST(Matrix4x4, InverseUndoesTheTransform) {
  const Matrix4x4 matrices[] = {
      Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(30, 60, 90), {1, 2, 0.5f}),
      Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000),
      Matrix4x4::Ortho(-5, 5, -3, 3, 0.1f, 100),
      Matrix4x4::LookAt({0, 10, -10}, {0, 0, 0}, Vector3::up),
  };
  for (const Matrix4x4& m : matrices) {
    EXPECT_EQ(m * m.inverse(), Matrix4x4::identity) << m;
    Vector3 p{0.5f, -0.25f, 2.0f};
    // MultiplyPoint is needed here because the perspective matrix requires the division by w.
    EXPECT_TRUE(Near(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p, 1e-3f)) << m;
  }
  // A scale of zero on one axis cannot be undone; the inverse is then the zero matrix.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
}

}  // namespace
}  // namespace engine
