/*
 * Checks the connection life of the local backend, with its authentication reports, retries,
 * stopping and clock, and then how the device id is kept on disk. Time stands still until a test
 * moves the fixture's clocks, and results arrive when it runs a frame. Failures are provoked by
 * writing unusable files into the temporary data folder, then checked through the reported values
 * and the captured log.
 */
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/io/Files.h"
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
  // Removing the file is enough: the next attempt finds no store and can make a new one.
  void RepairStore() { std::filesystem::remove(data.Path() / LocalBackend::STORE_FILE); }

  // Moves the steady clock on and runs a frame.
  void After(double seconds) {
    // The clock must move before the frame runs, because the backend compares times during the
    // frame.
    steadyNow += seconds;
    Frames();
  }

  // Values in the order they were heard, repeats included, so a test can tell a second false from
  // no report.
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
  // A late observer hears the current value alone, not the false that came before it.
  EXPECT_EQ(late, std::vector<bool>{true});

  // Stopping drops the flag with its observers: nobody hears false, nor the next connection.
  backend.Disconnect();
  EXPECT_FALSE(backend.authenticated());
  backend.Connect();
  // Two frames are one more than the first connection needed, so a report passed on to the old
  // observers would have shown by now.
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
  // The single false is the one given on subscribing; the failed first attempt adds none.
  EXPECT_EQ(reports, std::vector<bool>{false});
  EXPECT_TRUE(logs.ContainsWarning("device authentication failed, trying again in 10 s"));

  After(9.5);
  EXPECT_EQ(reports, std::vector<bool>{false});
  // The two waits add up to exactly 10 s, from 1000 to 1010 on the steady clock, which is the
  // earliest moment a retry is due.
  After(0.5);
  EXPECT_EQ(reports, (std::vector<bool>{false, false}));

  RepairStore();
  After(10.0);
  // A retry reports false before its outcome is known. At 1010 s that added one false; at 1020 s,
  // with the store mended, it adds false and then true within the same frame.
  EXPECT_EQ(reports, (std::vector<bool>{false, false, false, true}));
  EXPECT_TRUE(backend.created());

  // No retry once authenticated.
  After(60.0);
  // Sixty seconds would have held six more retries.
  EXPECT_EQ(reports.size(), 4u);
}

TEST_F(BackendConnectionTest, StoppingFromAnObserverEndsTheRetries) {
  BreakStore();
  LocalBackend backend(Clock());
  backend.Connect();
  int falseReports = 0;
  backend.SubscribeAuthenticated([&](bool value) {
    // Subscribing gives the first false and retries give the others. Disconnect is called here
    // from inside the backend's own report, so the backend must bear losing its observers while it
    // is calling one.
    if (!value && ++falseReports == 3) backend.Disconnect();
  });
  // Six waits leave room for more than three reports, so the count shows that the retries really
  // ended.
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
  // Calls on a stopped backend still complete at the next frame, as Await checks, but with a
  // failure.
  EXPECT_EQ(Read(backend, platform::ObjectId{"player", "save"}).status, platform::ReadStatus::Failed);
  EXPECT_EQ(Await<platform::AccountResult>([&](auto done) { backend.ReadAccount(done); }).ok, false);
}

TEST_F(BackendConnectionTest, ServerClockOfTheLocalBackendIsTheDeviceClock) {
  LocalBackend backend(Clock());
  backend.Connect();
  Frames();
  EXPECT_EQ(backend.ServerTime(), unixNow);
  unixNow += 42;
  // No frame runs in between: the time is read from the clock at each call.
  EXPECT_EQ(backend.ServerTime(), unixNow);
}

TEST_F(BackendConnectionTest, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
  auto first = platform::LoadOrCreateDeviceId(data.Str());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), 36u);
  EXPECT_EQ(platform::LoadOrCreateDeviceId(data.Str()), first);

  // The spaces and the line end are trimmed on reading. The 11 characters that remain are just
  // above the shortest valid length of 10.
  std::ofstream(data.Path() / platform::DEVICE_ID_FILE, std::ios::trunc) << "  kept-device\n";
  EXPECT_EQ(platform::LoadOrCreateDeviceId(data.Str()), "kept-device");
  // The copy follows the file.
  EXPECT_EQ(engine::Files::ReadText((data.Path() / platform::DEVICE_ID_COPY_FILE).string()), "kept-device");

  testing_support::TempDir other;
  EXPECT_NE(platform::LoadOrCreateDeviceId(other.Str()), first);

  // Without a folder there is nowhere to keep an id, so none is returned.
  EXPECT_FALSE(platform::LoadOrCreateDeviceId(""));
  EXPECT_TRUE(logs.ContainsError("no persistent data folder"));
}

TEST_F(BackendConnectionTest, BrokenDeviceIdFileIsLoggedAndTheCopyKeepsTheAccount) {
  struct Case {
    const char* name;
    // A std::string with an explicit length, because the binary case begins with a zero byte at
    // which a plain C string would end.
    std::string text;
    const char* problem;
  };
  const Case cases[] = {
      {"empty", "", "it is empty"},
      {"blank", " \n\t ", "it is blank"},
      {"too short", "abc", "it does not hold 10 to 128 visible ASCII characters"},
      {"binary", std::string("\x00\x01\xff\xfe-device-id-\x80", 16), "it does not hold 10 to 128 visible ASCII"},
      {"not UTF-8", "device-\xc3\x28-id-1234", "it does not hold 10 to 128 visible ASCII"},
      {"huge", std::string(1'000'000, 'a'), "it holds 1000000 bytes"},
  };
  const std::string idFile = (data.Path() / platform::DEVICE_ID_FILE).string();
  const std::string copyFile = (data.Path() / platform::DEVICE_ID_COPY_FILE).string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With both files gone, each case starts from an id of its own rather than the one the
    // previous case left.
    engine::Files::Remove(idFile);
    engine::Files::Remove(copyFile);
    const std::optional<std::string> original = platform::LoadOrCreateDeviceId(data.Str());
    ASSERT_TRUE(original);

    // The copy gives the id back, and the file is mended.
    logs.Clear();
    ASSERT_TRUE(engine::Files::WriteText(idFile, c.text));
    EXPECT_EQ(platform::LoadOrCreateDeviceId(data.Str()), original);
    EXPECT_TRUE(logs.ContainsError("Backend: the device id file " + idFile + " is unusable: " + c.problem));
    EXPECT_TRUE(logs.ContainsWarning("the device id was taken from its copy"));
    EXPECT_EQ(engine::Files::ReadText(idFile), original);

    // With both copies broken, a new id and a new account, and the log says so.
    logs.Clear();
    // The id file was mended in the step before, so it has to be broken again along with the copy.
    ASSERT_TRUE(engine::Files::WriteText(idFile, c.text));
    ASSERT_TRUE(engine::Files::WriteText(copyFile, c.text));
    const std::optional<std::string> renewed = platform::LoadOrCreateDeviceId(data.Str());
    ASSERT_TRUE(renewed);
    EXPECT_NE(renewed, original);
    EXPECT_TRUE(platform::IsValidDeviceId(*renewed));
    EXPECT_TRUE(logs.ContainsError("Backend: the device id copy " + copyFile + " is unusable"));
    EXPECT_TRUE(logs.ContainsError("no valid copy of the device id is left; a new id is made"));
    EXPECT_EQ(engine::Files::ReadText(copyFile), renewed);
  }

  // A fresh data folder makes its first id without a word of trouble.
  testing_support::TempDir fresh;
  // The cases above left errors and warnings in the log, which would spoil the counts.
  logs.Clear();
  EXPECT_TRUE(platform::LoadOrCreateDeviceId(fresh.Str()));
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
  EXPECT_EQ(logs.Count(engine::LogType::Warning), 0);
}

}  // namespace
