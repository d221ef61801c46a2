/*
 * Known vectors with easily worked results cover products, angles, lengths, interpolation and
 * conversions, mainly for three components. Several checks feed in zero, tiny or opposite vectors,
 * where a direction or axis is undefined and a fixed fallback is expected. Vector equality is
 * itself approximate, as the last test shows, so the exact-looking comparisons allow for small
 * rounding.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/Near.h"

namespace engine {
namespace {

using testing::Near;

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
  // The three axes form a cycle, right to up to forward, and swapping the operands flips the sign.
  EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
  EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
  EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
  EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::right), Vector3::back);
}

TEST(Vector3, AnglesAreInDegreesAndSignedAboutTheAxis) {
  struct Case {
    Vector3 from;
    Vector3 to;
    float angle;
    float signedAboutUp;
  };
  // The signed result has the size of the plain angle and takes its sign from the axis. Forward to
  // back, and forward to up, give the axis no side to choose, and both come out positive. A zero
  // vector has no direction and yields 0.
  const Case cases[] = {
      {Vector3::forward, Vector3::right, 90, 90},   {Vector3::forward, Vector3::left, 90, -90},
      {Vector3::forward, {1, 0, 1}, 45, 45},        {Vector3::forward, Vector3::back, 180, 180},
      {{2, 0, 0}, {5, 0, 0}, 0, 0},                 {Vector3::zero, Vector3::right, 0, 0},
      {Vector3::forward, Vector3::up, 90, 90},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f) << c.from << " " << c.to;
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up), c.signedAboutUp, 1e-3f) << c.from << " " << c.to;
  }
  EXPECT_NEAR(Vector2::Angle(Vector2::right, Vector2::up), 90, 1e-3f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90, 1e-3f);
  // In two dimensions counterclockwise is positive, so right to down is -90.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::down), -90, 1e-3f);
}

TEST(Vector3, LengthsProjectionsAndClamps) {
  // The squares 9 + 16 + 144 add up to 169, giving a length of exactly 13.
  Vector3 v{3, 4, 12};
  EXPECT_FLOAT_EQ(v.magnitude(), 13);
  EXPECT_FLOAT_EQ(Vector3::SqrMagnitude(v), 169);
  EXPECT_FLOAT_EQ(Vector3::Distance(v, Vector3::zero), 13);
  EXPECT_TRUE(Near(v.normalized(), v / 13));
  // A vector this short is treated as having no direction and becomes zero, not a unit vector.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
  // The length of the second vector does not matter: projecting on (0, 2, 0) keeps y = 4 as it is.
  EXPECT_TRUE(Near(Vector3::Project(v, {0, 2, 0}), {0, 4, 0}));
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, {0, 2, 0}), {3, 0, 12}));
  // Projecting on a zero vector gives zero instead of dividing by its length.
  EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
  // The limit 6.5 is half of 13, so the vector is halved; one already below the limit is returned
  // unchanged.
  EXPECT_TRUE(Near(Vector3::ClampMagnitude(v, 6.5f), v / 2));
  EXPECT_EQ(Vector3::ClampMagnitude(v, 20), v);
  EXPECT_EQ(Vector3::Scale(v, {2, 0, -1}), Vector3(6, 0, -12));
  EXPECT_EQ(Vector3::Min({1, 5, -2}, {3, 0, -1}), Vector3(1, 0, -2));
  EXPECT_EQ(Vector3::Max({1, 5, -2}, {3, 0, -1}), Vector3(3, 5, -1));
}

TEST(Vector3, LerpClampsAndMoveTowardsStopsOnTheTarget) {
  Vector3 a{0, 0, 0};
  Vector3 b{10, -10, 4};
  EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, -5, 2));
  EXPECT_EQ(Vector3::Lerp(a, b, 3), b);
  // A factor of -1 steps as far backwards from a as b lies ahead.
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, -1), -b);
  EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4), {0, 0, 4}));
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 40), Vector3(0, 0, 10));
  // The distance is 5, so a step of 2.5 goes halfway.
  EXPECT_TRUE(Near(Vector2::MoveTowards({0, 0}, {3, 4}, 2.5f), {1.5f, 2}));
}

TEST(Vector3, RotateTowardsTurnsByRadiansAndStretchesByDelta) {
  // Direction and length move separately: an eighth of a turn covers half of the 90 degrees, while
  // the length goes from 1 towards 3 by at most 1 and reaches 2.
  Vector3 turned = Vector3::RotateTowards(Vector3::forward, Vector3::right * 3, Mathf::PI / 4, 1);
  EXPECT_TRUE(Near(turned, Vector3(1, 0, 1).normalized() * 2));
  // Both limits exceed what is left, so the result stops on the target.
  EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right * 3, 10, 10), Vector3::right * 3));
  // Straight opposite still turns, about some perpendicular axis.
  Vector3 away = Vector3::RotateTowards(Vector3::forward, Vector3::back, Mathf::PI / 2, 0);
  // Only the angle and the length are checked, because the choice of axis is left open.
  EXPECT_NEAR(Vector3::Angle(away, Vector3::forward), 90, 1e-3f);
  EXPECT_NEAR(away.magnitude(), 1, 1e-5f);
}

TEST(Vector3, EqualityIsApproximateAndConversionsDropOrZeroComponents) {
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1 + 1e-6f, 2, 3));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1.001f, 2, 3));
  // Narrowing is implicit and drops z without a cast, so a Vector3 can be passed by mistake where
  // a Vector2 is wanted.
  Vector2 flat = Vector3(1, 2, 3);
  EXPECT_EQ(flat, Vector2(1, 2));
  Vector3 lifted = Vector2(4, 5);
  EXPECT_EQ(lifted, Vector3(4, 5, 0));
  // The added w is 0, not 1; code that needs a point with w = 1 has to set it.
  Vector4 homogeneous = Vector3(1, 2, 3);
  EXPECT_EQ(homogeneous, Vector4(1, 2, 3, 0));
  EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
}

}  // namespace
}  // namespace engine
