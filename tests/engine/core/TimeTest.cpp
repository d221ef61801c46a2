/*
 * Steps the clock by known frame lengths and checks how the time scale affects scaled time while
 * unscaled time runs on.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Time;

class TimeTest : public testing_support::EngineTest {};

TEST_F(TimeTest, FramesAdvanceScaledAndUnscaledClocks) {
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(Time::time(), 0.0f);
  Step(2, 0.5f);
  Time::SetTimeScale(0.5f);
  Step(1, 0.5f);
  EXPECT_EQ(Time::frameCount(), 3);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
  // Two frames at full scale add 1.0; the third adds 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(Time::time(), 1.25f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.5f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.5f);

  // A negative scale is stored as 0, which freezes scaled time.
  Time::SetTimeScale(-1.0f);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(logs.ContainsError("Time scale can't be negative"));
  Step();
  EXPECT_FLOAT_EQ(Time::time(), 1.25f);
}

}  // namespace
