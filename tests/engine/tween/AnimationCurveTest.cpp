#include <gtest/gtest.h>

#include <limits>

#include "engine/io/JsonRecord.h"
#include "engine/tween/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, JoinsKeysWithHermiteSegmentsAndHoldsTheEndsOutside) {
  // Flat tangents make the smoothstep 3s² - 2s³.
  AnimationCurve smooth{{1.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}};
  EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
  EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(3.0f), 1.0f);

  // Tangents equal to the chord's slope give the straight line, over a segment of any length.
  AnimationCurve line = AnimationCurve::Linear(2.0f, 10.0f, 6.0f, 30.0f);
  EXPECT_NEAR(line.Evaluate(3.0f), 15.0f, 1e-4f);

  // Slopes at both ends: value 0 -> 0 with out slope 4 bulges up (h10 * 4 at s = 0.5 is 0.5).
  AnimationCurve bulge{{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
  EXPECT_NEAR(bulge.Evaluate(0.5f), 0.5f, 1e-6f);

  // An infinite out slope holds the key's value until the next key.
  float inf = std::numeric_limits<float>::infinity();
  AnimationCurve step{{0.0f, 2.0f, 0.0f, inf}, {1.0f, 5.0f, 0.0f, 0.0f}};
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 2.0f);
  EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);

  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesADuplicateTime) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey({1.0f, 1.0f}), 0);
  EXPECT_EQ(curve.AddKey({0.0f, 0.0f}), 0);
  EXPECT_EQ(curve.AddKey({0.5f, 3.0f}), 1);
  EXPECT_EQ(curve.AddKey({0.5f, 4.0f}), -1);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_FLOAT_EQ(curve.keys()[1].value, 3.0f);
}

TEST(AnimationCurve, ReadsDesignerKeysFromJsonInAnyOrder) {
  AnimationCurve curve;
  std::string error;
  ASSERT_TRUE(engine::json::FromJson(
      R"({"keys":[{"time":1,"value":1},{"time":0,"value":0,"outTangent":2,"inTangent":0}]})", curve, &error))
      << error;
  ASSERT_EQ(curve.length(), 2);
  EXPECT_FLOAT_EQ(curve.keys()[0].outTangent, 2.0f);
  EXPECT_EQ(
      engine::json::ToJson(curve),
      R"({"keys":[{"time":0.0,"value":0.0,"inTangent":0.0,"outTangent":2.0},{"time":1.0,"value":1.0,"inTangent":0.0,"outTangent":0.0}]})");
}

}  // namespace
