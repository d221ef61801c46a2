/*
 * Checks that the random source repeats for a given seed and that its draws keep to their ranges
 * and shapes. The range tests draw many times and look at the values reached, so they cover both
 * forbidden values and ones that never come.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Random;

class RandomTest : public testing_support::EngineTest {};

TEST_F(RandomTest, TheSameSeedGivesTheSameDraws) {
  auto draw = [] {
    std::vector<float> values;
    for (int i = 0; i < 20; ++i)
      values.push_back(Random::Range(-5.0f, 5.0f) + static_cast<float>(Random::Range(0, 100)));
    return values;
  };
  Random::InitState(7);
  std::vector<float> first = draw();
  Random::InitState(7);
  EXPECT_EQ(draw(), first);
  Random::InitState(8);
  EXPECT_NE(draw(), first);
}

struct IntRange {
  int min;
  int max;
  std::set<int> expected;
};

TEST_F(RandomTest, IntegerRangesNeverReturnTheUpperBound) {
  // Reversed bounds stay on min's side.
  const std::vector<IntRange> cases{
      {0, 3, {0, 1, 2}}, {-2, 1, {-2, -1, 0}}, {4, 4, {4}}, {5, 2, {3, 4, 5}}, {0, 1, {0}},
  };
  for (const IntRange& range : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(range.min, range.max));
    EXPECT_EQ(seen, range.expected) << range.min << ".." << range.max;
  }
  // Extreme bounds don't overflow.
  for (int i = 0; i < 100; ++i) {
    // The lowest int is written as a subtraction because 2147483648 does not fit an int.
    int value = Random::Range(-2147483647 - 1, 2147483647);
    EXPECT_LT(value, 2147483647);
  }
}

TEST_F(RandomTest, FloatDrawsStayWithinTheirBounds) {
  // Both start at the opposite end, so the draws have to pull them to the edges.
  float low = 1.0f;
  float high = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    float value = Random::value();
    low = std::min(low, value);
    high = std::max(high, value);
    float ranged = Random::Range(2.0f, -3.0f);
    ASSERT_GE(ranged, -3.0f);
    ASSERT_LE(ranged, 2.0f);
  }
  EXPECT_GE(low, 0.0f);
  EXPECT_LT(low, 0.01f);
  EXPECT_LE(high, 1.0f);
  EXPECT_GT(high, 0.99f);
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST_F(RandomTest, GeometricDrawsLieInsideOrOnTheirShapes) {
  for (int i = 0; i < 500; ++i) {
    // The small margin allows for float rounding in the length.
    EXPECT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
    EXPECT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
    EXPECT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
    engine::Quaternion q = Random::rotation();
    EXPECT_NEAR(std::sqrt(engine::Quaternion::Dot(q, q)), 1.0f, 1e-5f);
  }
}

}  // namespace
