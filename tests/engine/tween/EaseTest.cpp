/*
 * Checks the easing curves against a table of known values, then checks the parameters that shape
 * the back and elastic curves. One parameterised test runs for each row of the table and calls
 * Evaluate at both ends and at two points between. The curves are plain functions of time here, so
 * no engine fixture or frame stepping is needed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

// One row of the table. The two sample times lie on either side of 0.5, so an in-out curve is
// checked in both of its halves: InOutQuad gives 2 * 0.3² = 0.18 in the first and 1 - 2 * 0.2² =
// 0.92 in the second.
struct EaseCase {
  Ease ease;
  const char* name;
  // The standard curve's values at t = 0.3 and t = 0.8.
  float at03;
  float at08;
};

class EaseCurves : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurves, StartAtZeroEndAtOneAndFollowTheStandardCurveBetween) {
  const EaseCase& c = GetParam();
  // The ends have a tighter tolerance than the samples. The bare exponential 2^(10(t - 1)) would
  // give about 0.00098 at t = 0 and fail here, so InExpo has to reach 0 itself.
  EXPECT_NEAR(engine::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
  EXPECT_NEAR(engine::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
  // The table is rounded to six decimals, which the wider tolerance absorbs: InExpo at 0.3 is 2^-7
  // = 0.0078125, listed as 0.007812.
  EXPECT_NEAR(engine::Evaluate(c.ease, 0.3f), c.at03, 2e-5f);
  EXPECT_NEAR(engine::Evaluate(c.ease, 0.8f), c.at08, 2e-5f);
}

// Values below 0 or above 1 are meant for the back and elastic curves, which leave the range
// between their ends. The in-bounce rows mirror the out-bounce: InBounce at 0.8 is 1 -
// OutBounce(0.2) = 1 - 0.3025 = 0.6975. The name in each row becomes part of the test's name, so
// it must be unique and hold only characters that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Ease, EaseCurves,
                         testing::Values(EaseCase{Ease::Linear, "Linear", 0.300000f, 0.800000f},
                                         EaseCase{Ease::InSine, "InSine", 0.108993f, 0.690983f},
                                         EaseCase{Ease::OutSine, "OutSine", 0.453990f, 0.951057f},
                                         EaseCase{Ease::InOutSine, "InOutSine", 0.206107f, 0.904508f},
                                         EaseCase{Ease::InQuad, "InQuad", 0.090000f, 0.640000f},
                                         EaseCase{Ease::OutQuad, "OutQuad", 0.510000f, 0.960000f},
                                         EaseCase{Ease::InOutQuad, "InOutQuad", 0.180000f, 0.920000f},
                                         EaseCase{Ease::InCubic, "InCubic", 0.027000f, 0.512000f},
                                         EaseCase{Ease::OutCubic, "OutCubic", 0.657000f, 0.992000f},
                                         EaseCase{Ease::InOutCubic, "InOutCubic", 0.108000f, 0.968000f},
                                         EaseCase{Ease::InQuart, "InQuart", 0.008100f, 0.409600f},
                                         EaseCase{Ease::OutQuart, "OutQuart", 0.759900f, 0.998400f},
                                         EaseCase{Ease::InOutQuart, "InOutQuart", 0.064800f, 0.987200f},
                                         EaseCase{Ease::InQuint, "InQuint", 0.002430f, 0.327680f},
                                         EaseCase{Ease::OutQuint, "OutQuint", 0.831930f, 0.999680f},
                                         EaseCase{Ease::InOutQuint, "InOutQuint", 0.038880f, 0.994880f},
                                         EaseCase{Ease::InExpo, "InExpo", 0.007812f, 0.250000f},
                                         EaseCase{Ease::OutExpo, "OutExpo", 0.875000f, 0.996094f},
                                         EaseCase{Ease::InOutExpo, "InOutExpo", 0.031250f, 0.992188f},
                                         EaseCase{Ease::InCirc, "InCirc", 0.046061f, 0.400000f},
                                         EaseCase{Ease::OutCirc, "OutCirc", 0.714143f, 0.979796f},
                                         EaseCase{Ease::InOutCirc, "InOutCirc", 0.100000f, 0.958258f},
                                         EaseCase{Ease::InBack, "InBack", -0.080200f, 0.294198f},
                                         EaseCase{Ease::OutBack, "OutBack", 0.907132f, 1.046451f},
                                         EaseCase{Ease::InOutBack, "InOutBack", -0.078833f, 1.092556f},
                                         EaseCase{Ease::InElastic, "InElastic", -0.003906f, -0.125000f},
                                         EaseCase{Ease::OutElastic, "OutElastic", 0.875000f, 1.001953f},
                                         EaseCase{Ease::InOutElastic, "InOutElastic", 0.023939f, 1.003906f},
                                         EaseCase{Ease::InBounce, "InBounce", 0.069375f, 0.697500f},
                                         EaseCase{Ease::OutBounce, "OutBounce", 0.680625f, 0.940000f},
                                         EaseCase{Ease::InOutBounce, "InOutBounce", 0.045000f, 0.886250f}),
                         [](const testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

TEST(EaseParameters, BackOvershootAndElasticSwingFollowTheirParameters) {
  // Without overshoot, back is the cubic curve.
  engine::EaseParameters noOvershoot{0.0f, 1.0f, 0.0f};
  // With the overshoot at 0 both sides come to 1 - 0.7³ = 0.657.
  EXPECT_NEAR(engine::Evaluate(Ease::OutBack, 0.3f, noOvershoot), engine::Evaluate(Ease::OutCubic, 0.3f), 1e-6f);
  // A larger amplitude swings further past the end.
  engine::EaseParameters wide{engine::kDefaultOvershoot, 2.0f, 0.0f};
  float peak = 0.0f;
  float widePeak = 0.0f;
  // Samples the whole curve in steps of 0.01, since the time of the highest point may shift with
  // the amplitude.
  for (int i = 0; i <= 100; ++i) {
    peak = std::max(peak, engine::Evaluate(Ease::OutElastic, i / 100.0f));
    widePeak = std::max(widePeak, engine::Evaluate(Ease::OutElastic, i / 100.0f, wide));
  }
  // The margin of 0.1 makes sure the amplitude really widens the swing and the difference is not
  // rounding.
  EXPECT_GT(widePeak, peak + 0.1f);
  // Bounce takes no parameter.
  EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutBounce, 0.4f, {0.3f, 0.3f, 0.0f}), engine::Evaluate(Ease::OutBounce, 0.4f));
}

}  // namespace
