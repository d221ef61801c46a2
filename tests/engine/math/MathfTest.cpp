/*
 * Tables of inputs and expected results cover the scalar helpers: rounding, wrapping,
 * interpolation, comparison and damping. Most checks are single calls, but SmoothDamp keeps its
 * state in a velocity that the caller owns, so its test runs whole sequences of frames.
 */
#include "engine/math/Mathf.h"

#include <cmath>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Mathf, RoundingSendsHalvesToTheEvenNeighbour) {
  struct Case {
    float value;
    int rounded;
  };
  // Exact halves go to the even side, so 0.5 and 2.5 round down while 1.5 and 3.5 round up; the
  // other values go to the nearest integer.
  const Case cases[] = {{0.5f, 0},  {1.5f, 2},   {2.5f, 2},   {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
                        {0.49f, 0}, {0.51f, 1},  {-0.51f, -1}, {2.4f, 2},   {-2.6f, -3}, {7.0f, 7},  {-7.0f, -7}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
    EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.rounded)) << c.value;
  }
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::FloorToInt(1.9f), 1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::CeilToInt(1.1f), 2);
}

TEST(Mathf, RepeatPingPongAndDeltaAngleWrap) {
  struct Case {
    float t;
    float repeat3;
    float pingPong3;
  };
  // Negative input wraps upwards: Repeat(-1, 3) is 2. PingPong has a period of twice the length,
  // so 4 has turned back to 2 and 7.5 is 1.5 into the next cycle.
  const Case cases[] = {{0, 0, 0},       {1, 1, 1},           {3, 0, 3},        {4, 1, 2},
                        {6.5f, 0.5f, 0.5f}, {-1, 2, 1},       {-4, 2, 2},       {7.5f, 1.5f, 1.5f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, 3), c.repeat3) << c.t;
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, 3), c.pingPong3) << c.t;
  }
  struct Angles {
    float current;
    float target;
    float delta;
  };
  // The result is the shortest signed turn, above -180 and up to 180: 0 to 270 is -90, and a half
  // turn comes out positive.
  const Angles angles[] = {{0, 90, 90},   {0, 270, -90},   {350, 10, 20},  {10, 350, -20},
                           {0, 180, 180}, {720, 30, 30},   {-30, 30, 60},  {0, -190, 170}};
  for (const Angles& a : angles) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(a.current, a.target), a.delta) << a.current << " -> " << a.target;
  }
  // The path crosses 0, but the result is not wrapped, hence 360 and not 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
  // The factor is clamped to 1, so the end is 10 - 20 = -10 and not 350.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 2.0f), -10.0f);
}

TEST(Mathf, InterpolationClampsUnlessUnclamped) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 9), 1.0f);
  // A descending range works too: (3.5 - 4) / (2 - 4) = 0.25.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
  // An empty range gives 0, where the plain formula would divide zero by zero.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(1, 5, 1.5f), 2.5f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(1, 5, 10), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(5, 1, 1.5f), 3.5f);
  EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
  EXPECT_FLOAT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);
  // An int mixed with a float must pick the float version; an integer one would cut 0.25 down to
  // 0.
  EXPECT_FLOAT_EQ(Mathf::Max(0, 0.25f), 0.25f);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(-3), 0.0f);
}

TEST(Mathf, SignApproximatelyAndConstants) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
  // The tolerance shrinks with the size of the values, so near zero even 1e-30 counts as
  // different.
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  // Halving it already gives zero, so this is the smallest step above zero and no use as a general
  // tolerance.
  EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
  EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
  EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
}

TEST(Mathf, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
  struct Case {
    float from;
    float to;
    float maxSpeed;
  };
  // The second case moves downwards. The third has 100 units to cover at no more than 20 per
  // second, so the speed limit takes effect.
  const Case cases[] = {{0, 10, Mathf::Infinity}, {10, -4, Mathf::Infinity}, {0, 100, 20}};
  for (const Case& c : cases) {
    float value = c.from;
    float velocity = 0;
    float previous = value;
    float fastest = 0;
    for (int frame = 0; frame < 600; ++frame) {
      // The velocity is updated by each call and must be carried into the next; 600 frames at 60
      // per second give ten seconds to settle.
      value = Mathf::SmoothDamp(value, c.to, velocity, 0.3f, c.maxSpeed, 1.0f / 60.0f);
      // Dividing by the signed distance makes one check serve both directions: from 10 to -4, the
      // value 3 gives -7 / -14 = 0.5.
      EXPECT_LE((value - c.from) / (c.to - c.from), 1.0f) << "overshot at frame " << frame;
      fastest = std::fmax(fastest, std::fabs(value - previous) * 60.0f);
      previous = value;
    }
    EXPECT_NEAR(value, c.to, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
    EXPECT_LE(fastest, c.maxSpeed * 1.01f);
  }
  // A critically damped spring covers 1 - 3/e^2 (59.4%) of the way in one smoothTime.
  float value = 0;
  float velocity = 0;
  // 18 frames of 1/60 second add up to 0.3 seconds, exactly one smoothTime.
  for (int frame = 0; frame < 18; ++frame) value = Mathf::SmoothDamp(value, 1, velocity, 0.3f, Mathf::Infinity, 1 / 60.0f);
  EXPECT_NEAR(value, 0.594f, 0.01f);
}

}  // namespace
}  // namespace engine
