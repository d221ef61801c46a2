#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/engine/math/Near.h"

namespace engine {
namespace {

using testing::Near;

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
  Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward), {12, 0, 0}));
  EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::forward), {12, 0, 0}));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward), {2, 0, 0}));
  EXPECT_TRUE(Near(Vector3(m.GetColumn(3)), {10, 0, 0}));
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
    EXPECT_TRUE(Near(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p, 1e-3f)) << m;
  }
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
}

}  // namespace
}  // namespace engine
