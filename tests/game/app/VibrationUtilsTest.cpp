/*
 * Checks which vibration calls reach the device and how a minimum gap holds back repeated ones.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/app/VibrationUtils.h"
#include "tests/support/EngineTest.h"

namespace {

namespace VibrationUtils = brelmoss::VibrationUtils;
using platform::Vibration;
using platform::VibrationType;

class VibrationUtilsTest : public testing_support::EngineTest {
 protected:
  // The request list and the last time are static state that outlives a test, so both are cleared
  // here.
  VibrationUtilsTest() {
    Vibration::ClearRequests();
    VibrationUtils::lastVibration = 0;
  }
};

TEST_F(VibrationUtilsTest, OnlyTheStrongVibrationReachesTheDevice) {
  VibrationUtils::Vibrate(VibrationType::Triple);
  EXPECT_TRUE(Vibration::requests().empty());
  VibrationUtils::StrongVibrate();
  EXPECT_EQ(Vibration::requests(), std::vector<VibrationType>{VibrationType::Strong});
}

TEST_F(VibrationUtilsTest, ACappedVibrationWaitsForItsGap) {
  Step(5);  // 0.5 s
  VibrationUtils::VibrateWithCustomMax(1);
  EXPECT_TRUE(Vibration::requests().empty());
  Step(6);  // 1.1 s
  VibrationUtils::VibrateWithCustomMax(1);
  // The call before it, 1.1 s after time 0, went through and stored the current time. This one
  // comes with a gap of 0 and is dropped.
  VibrationUtils::VibrateWithCustomMax(1);
  EXPECT_EQ(Vibration::requests().size(), 1u);
  EXPECT_FLOAT_EQ(VibrationUtils::lastVibration, engine::Time::unscaledTime());
}

}  // namespace
