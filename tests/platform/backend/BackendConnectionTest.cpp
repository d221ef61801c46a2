#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/backend/DeviceId.h"
#include "platform/backend/LocalBackend.h"
#include "tests/platform/backend/BackendFixture.h"

namespace {

using platform::LocalBackend;

class BackendConnectionTest : public testing_support::BackendFixture {
 protected:
  // A store file that is not a database makes every authentication fail until it is removed.
  void BreakStore() {
    std::ofstream(data.Path() / LocalBackend::STORE_FILE, std::ios::binary) << std::string(4096, 'x');
  }
  void RepairStore() { std::filesystem::remove(data.Path() / LocalBackend::STORE_FILE); }

  // Moves the steady clock on and runs a frame.
  void After(double seconds) {
    steadyNow += seconds;
    Frames();
  }

  std::vector<bool> reports;
  platform::AuthenticatedFlag::Observer Recorder() {
    return [this](bool value) { reports.push_back(value); };
  }
};

TEST_F(BackendConnectionTest, ObserverHearsTheCurrentValueAtOnceThenEveryChange) {
  LocalBackend backend(Clock());
  backend.SubscribeAuthenticated(Recorder());
  EXPECT_EQ(reports, std::vector<bool>{false});

  backend.Connect();
  EXPECT_EQ(reports, std::vector<bool>{false}) << "reported inside Connect";
  Frames();
  EXPECT_EQ(reports, (std::vector<bool>{false, true}));

  std::vector<bool> late;
  backend.SubscribeAuthenticated([&](bool value) { late.push_back(value); });
  EXPECT_EQ(late, std::vector<bool>{true});

  // Stopping drops the flag with its observers: nobody hears false, nor the next connection.
  backend.Disconnect();
  EXPECT_FALSE(backend.authenticated());
  backend.Connect();
  Frames(2);
  EXPECT_EQ(reports, (std::vector<bool>{false, true}));
  EXPECT_EQ(late, std::vector<bool>{true});
}

TEST_F(BackendConnectionTest, FailedAuthenticationIsRetriedTenSecondsLaterReportingFalseAgain) {
  BreakStore();
  LocalBackend backend(Clock());
  backend.Connect();
  backend.SubscribeAuthenticated(Recorder());
  Frames();
  EXPECT_EQ(reports, std::vector<bool>{false});
  EXPECT_TRUE(logs.ContainsWarning("device authentication failed, trying again in 10 s"));

  After(9.5);
  EXPECT_EQ(reports, std::vector<bool>{false});
  After(0.5);
  EXPECT_EQ(reports, (std::vector<bool>{false, false}));

  RepairStore();
  After(10.0);
  EXPECT_EQ(reports, (std::vector<bool>{false, false, false, true}));
  EXPECT_TRUE(backend.created());

  // No retry once authenticated.
  After(60.0);
  EXPECT_EQ(reports.size(), 4u);
}

TEST_F(BackendConnectionTest, StoppingFromAnObserverEndsTheRetries) {
  BreakStore();
  LocalBackend backend(Clock());
  backend.Connect();
  int falseReports = 0;
  backend.SubscribeAuthenticated([&](bool value) {
    if (!value && ++falseReports == 3) backend.Disconnect();
  });
  for (int i = 0; i < 6; ++i) After(10.0);
  EXPECT_EQ(falseReports, 3);
  EXPECT_FALSE(backend.started());
}

TEST_F(BackendConnectionTest, StoppingDropsTheSession) {
  LocalBackend backend(Clock());
  backend.Connect();
  Frames();
  ASSERT_TRUE(backend.created());
  backend.Disconnect();
  EXPECT_FALSE(backend.created());
  EXPECT_EQ(Read(backend, platform::ObjectId{"player", "save"}).status, platform::ReadStatus::Failed);
  EXPECT_EQ(Await<platform::AccountResult>([&](auto done) { backend.ReadAccount(done); }).ok, false);
}

TEST_F(BackendConnectionTest, ServerClockOfTheLocalBackendIsTheDeviceClock) {
  LocalBackend backend(Clock());
  backend.Connect();
  Frames();
  EXPECT_EQ(backend.ServerTime(), unixNow);
  unixNow += 42;
  EXPECT_EQ(backend.ServerTime(), unixNow);
}

TEST_F(BackendConnectionTest, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
  auto first = platform::LoadOrCreateDeviceId(data.Str());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), 36u);
  EXPECT_EQ(platform::LoadOrCreateDeviceId(data.Str()), first);

  std::ofstream(data.Path() / platform::DEVICE_ID_FILE, std::ios::trunc) << "  kept-id\n";
  EXPECT_EQ(platform::LoadOrCreateDeviceId(data.Str()), "kept-id");

  testing_support::TempDir other;
  EXPECT_NE(platform::LoadOrCreateDeviceId(other.Str()), first);

  EXPECT_FALSE(platform::LoadOrCreateDeviceId(""));
  EXPECT_TRUE(logs.ContainsError("no persistent data folder"));
}

}  // namespace
