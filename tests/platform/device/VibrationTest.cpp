/*
 * Checks that vibration requests are kept in a list and written to the log. The list is static and
 * outlives a test, so both tests clear it at the start and again at the end.
 */
#include "platform/device/Vibration.h"

#include <gtest/gtest.h>

#include "tests/support/CapturedLogs.h"

namespace {

using platform::Vibration;
using platform::VibrationType;

TEST(Vibration, RecordsAndLogsEveryRequestInOrder) {
  Vibration::ClearRequests();
  testing_support::CapturedLogs logs;
  const std::vector<VibrationType> asked = {VibrationType::ExtraSmall, VibrationType::Light, VibrationType::Medium,
                                            VibrationType::Strong, VibrationType::Double, VibrationType::DoubleLight,
                                            VibrationType::Triple};

  for (VibrationType type : asked) Vibration::Vibrate(type);

  EXPECT_EQ(Vibration::requests(), asked);
  // The loop below indexes the log lines by request, so a wrong count has to stop the test here.
  ASSERT_EQ(logs.Lines().size(), asked.size());
  const char* names[] = {"ExtraSmall", "Light", "Medium", "Strong", "Double", "DoubleLight", "Triple"};
  for (std::size_t i = 0; i < asked.size(); ++i) {
    EXPECT_EQ(logs.Lines()[i].type, engine::LogType::Log);
    EXPECT_EQ(logs.Lines()[i].text, std::string("Vibrate ") + names[i]);
  }
  Vibration::ClearRequests();
  EXPECT_TRUE(Vibration::requests().empty());
}

TEST(Vibration, KeepsOnlyTheMostRecentRequests) {
  Vibration::ClearRequests();
  testing_support::CapturedLogs logs;
  // This fills the list exactly to its limit. One more request must push an old entry out while
  // the log still gains a line, hence kMaxKept + 1 lines.
  for (std::size_t i = 0; i < Vibration::kMaxKept; ++i) Vibration::Vibrate(VibrationType::Light);
  Vibration::Vibrate(VibrationType::Triple);

  ASSERT_EQ(Vibration::requests().size(), Vibration::kMaxKept);
  EXPECT_EQ(Vibration::requests().back(), VibrationType::Triple);
  EXPECT_EQ(logs.Lines().size(), Vibration::kMaxKept + 1);
  Vibration::ClearRequests();
}

}  // namespace
