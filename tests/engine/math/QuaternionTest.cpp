/*
 * Rotations are mostly checked by what they do to known directions, or by the angle to an expected
 * rotation, since q and -q are equal in effect. The tests fix the axis conventions and the Euler
 * order first. Conversion back to angles, look rotations, products, interpolation and
 * direction-to-direction turns follow.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "tests/engine/math/Near.h"

namespace engine {
namespace {

using testing::Near;
using testing::SameRotation;

TEST(Quaternion, EulerTurnsTheWorldAxesTheEngineWay) {
  struct Case {
    Vector3 angles;
    Vector3 input;
    Vector3 expected;
  };
  // Positive angles turn forward to the right about y, forward down about x, and right up about z.
  const Case cases[] = {
      {{0, 90, 0}, Vector3::forward, Vector3::right},
      {{0, -90, 0}, Vector3::forward, Vector3::left},
      {{90, 0, 0}, Vector3::forward, Vector3::down},
      {{-90, 0, 0}, Vector3::forward, Vector3::up},
      {{0, 0, 90}, Vector3::right, Vector3::up},
      {{0, 0, 90}, Vector3::up, Vector3::left},
      {{0, 180, 0}, Vector3::right, Vector3::left},
      // z first, then x, then y: right -> up (z) -> forward (x) -> right (y), and forward -> forward
      // -> down -> down.
      {{90, 90, 90}, Vector3::right, Vector3::right},
      {{90, 90, 90}, Vector3::forward, Vector3::down},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Quaternion::Euler(c.angles) * c.input, c.expected)) << c.angles << " on " << c.input;
  }
}

TEST(Quaternion, EulerComposesAngleAxisInZxyOrder) {
  const Vector3 angles{30, 50, 70};
  // A product applies its rightmost factor first, so z comes first although it is written last.
  Quaternion composed = Quaternion::AngleAxis(angles.y, Vector3::up) * Quaternion::AngleAxis(angles.x, Vector3::right) *
                        Quaternion::AngleAxis(angles.z, Vector3::forward);
  EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), composed));
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
  struct Case {
    Vector3 input;
    Vector3 expected;
  };
  // Each angle comes back in 0 to 360, so -10 reads as 350 and 400 as 40. A pitch of 120 is past
  // vertical and is reported as the equal rotation (60, 180, 180). Looking straight down, heading
  // and roll share one axis, and 30 - 20 leaves a heading of 10.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{45, 400, 0}, {45, 40, 0}},
      {{0, 360, 0}, {0, 0, 0}},
      {{120, 0, 0}, {60, 180, 180}},
      {{89, 10, 5}, {89, 10, 5}},
      // Straight down: the roll folds into the heading.
      {{90, 30, 20}, {90, 10, 0}},
      {{270, 30, 0}, {270, 30, 0}},
  };
  for (const Case& c : cases) {
    Vector3 angles = Quaternion::Euler(c.input).eulerAngles();
    EXPECT_TRUE(Near(angles, c.expected, 0.05f)) << c.input;
    // The upper bound is exclusive: a full turn must come back as 0, never as 360.
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(angles[i], 0.0f);
      EXPECT_LT(angles[i], 360.0f);
    }
    // Whatever triple was chosen, it must rebuild the same rotation; this holds independently of
    // the expected numbers above.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), Quaternion::Euler(c.input), 0.05f)) << c.input;
  }
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpUp) {
  // The lengths vary on purpose, since the direction need not be normalised. The last two are
  // vertical, where the default up gives no guidance.
  const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {-4, -1, 0.5f}, {0, 1, 0}, {0, -3, 0}};
  for (const Vector3& direction : directions) {
    Quaternion q = Quaternion::LookRotation(direction);
    EXPECT_TRUE(Near(q * Vector3::forward, direction.normalized())) << direction;
    Vector3 side = Vector3::Cross(Vector3::up, direction);
    // For vertical directions the cross product is zero, so there is no side vector to measure
    // against.
    if (side.sqrMagnitude() == 0) continue;
    // Not looking straight up or down: up stays in the vertical plane through forward, upper side.
    Vector3 up = q * Vector3::up;
    EXPECT_NEAR(Vector3::Dot(up, side.normalized()), 0.0f, 1e-4f) << direction;
    EXPECT_GT(up.y, 0.0f) << direction;
  }
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
  // With right given as the up direction, the view rolls by -90 about forward, which takes up to
  // right.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward, Vector3::right), Quaternion::Euler(0, 0, -90)));
  // A zero direction points nowhere and gives the identity.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, InverseUndoesAndProductsComposeRightToLeft) {
  Quaternion a = Quaternion::Euler(20, 40, 60);
  Quaternion b = Quaternion::Euler(-35, 10, 80);
  Vector3 v{1, -2, 3};
  EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
  EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::identity));
  // The product acts on a vector as b first and then a.
  EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
}

TEST(Quaternion, SlerpAndLerpFollowTheShorterArc) {
  Quaternion from = Quaternion::Euler(0, 10, 0);
  Quaternion to = Quaternion::Euler(0, 100, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 55, 0)));
  // Slerp clamps its factor, so 2 stops at the end; the unclamped version below goes on to 10 + 2
  // * 90 = 190.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 2.0f), to));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0, 190, 0)));
  // Lerp agrees with Slerp at the midpoint by symmetry, so 0.5 is a factor at which both can share
  // an expected value.
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, to, 0.5f), Quaternion::Euler(0, 55, 0)));
  // 350 to 30 goes through 0, not through 180, even with the second quaternion negated.
  Quaternion a = Quaternion::Euler(0, 350, 0);
  Quaternion b = Quaternion::Euler(0, 30, 0);
  // Same rotation as b with every sign flipped, so interpolating the raw components would take the
  // long way round.
  Quaternion negated{-b.x, -b.y, -b.z, -b.w};
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 10, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negated, 0.5f), Quaternion::Euler(0, 10, 0)));
}

TEST(Quaternion, AnglesAndRotateTowards) {
  Quaternion from = Quaternion::identity;
  Quaternion to = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(from, to), 90.0f, 1e-3f);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30.0f), Quaternion::Euler(0, 30, 0)));
  // A step larger than the 90 degrees left stops at the target instead of passing it.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 200.0f), to));
  // A zero axis defines no turn, so the angle is ignored.
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::zero), Quaternion::identity));
}

TEST(Quaternion, FromToRotationTurnsOneDirectionIntoAnother) {
  struct Case {
    Vector3 from;
    Vector3 to;
  };
  // Two pairs point in opposite directions, where any perpendicular axis would do, and the last
  // pair is already aligned. Lengths differ because only direction matters.
  const Case cases[] = {{{1, 0, 0}, {0, 1, 0}}, {{1, 2, 3}, {-3, 0.5f, 2}}, {{0, 0, 1}, {0, 0, -2}},
                        {{1, 0, 0}, {-1, 0, 0}}, {{0, 2, 0}, {0, 5, 0}}};
  for (const Case& c : cases) {
    Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized())) << c.from << " to " << c.to;
    // The turn must be no larger than the angle between the vectors, which rules out an extra
    // twist about the target.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(c.from, c.to), 0.01f);
  }
}

}  // namespace
}  // namespace engine
