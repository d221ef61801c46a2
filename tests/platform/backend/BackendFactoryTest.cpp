/*
 * Checks how command line arguments and an environment variable become backend settings, and which
 * backend class those settings create. A table of argument lists covers accepted and refused
 * input; refused input gives no settings and an error in the log.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend/BackendFactory.h"
#include "platform/backend/LocalBackend.h"
#include "platform/backend/NakamaBackend.h"
#include "tests/support/CapturedLogs.h"

namespace {

using platform::BackendKind;
using platform::BackendSettings;

TEST(BackendFactoryTest, SettingsComeFromTheArgumentsAndTheKeyFromTheEnvironment) {
  struct Case {
    std::vector<std::string> arguments;
    const char* key;  // the environment's, or none
    // None means the arguments must be refused; then the logged text is checked and the expected
    // URL and key are not used.
    std::optional<BackendKind> kind;
    std::string serverUrl;
    std::string serverKey;
    std::string logged;
  };
  // Values may follow as the next argument or after an equals sign, in either order, and arguments
  // that belong to others, such as --frames, are passed over.
  const Case cases[] = {
      {{}, nullptr, BackendKind::Local, "", "defaultkey", ""},
      {{"--frames", "3", "--backend", "local"}, nullptr, BackendKind::Local, "", "defaultkey", ""},
      {{"--backend", "nakama", "--server", "http://10.0.0.2:7350"},
       nullptr,
       BackendKind::Nakama,
       "http://10.0.0.2:7350",
       "defaultkey",
       ""},
      {{"--server=https://play.example:7350", "--backend=nakama"},
       "k3y",
       BackendKind::Nakama,
       "https://play.example:7350",
       "k3y",
       ""},
      {{"--backend", "nakama"}, nullptr, std::nullopt, "", "", "the nakama backend needs --server URL"},
      {{"--backend", "firebase"}, nullptr, std::nullopt, "", "", "unknown backend \"firebase\""},
      {{"--headless", "--server"}, nullptr, std::nullopt, "", "", "--server needs a value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    testing_support::CapturedLogs logs;
    if (c.key) {
      setenv(BackendSettings::SERVER_KEY_VARIABLE, c.key, 1);
    } else {
      // A key set in the environment of the test run would otherwise replace the expected default.
      unsetenv(BackendSettings::SERVER_KEY_VARIABLE);
    }
    std::optional<BackendSettings> settings = BackendSettings::FromArguments(c.arguments);
    // Cleared before the assertion below, which leaves the test when it fails and would let the
    // key reach later tests.
    unsetenv(BackendSettings::SERVER_KEY_VARIABLE);
    ASSERT_EQ(settings.has_value(), c.kind.has_value());
    if (!settings) {
      EXPECT_TRUE(logs.ContainsError(c.logged));
      continue;
    }
    EXPECT_EQ(settings->kind, *c.kind);
    EXPECT_EQ(settings->serverUrl, c.serverUrl);
    EXPECT_EQ(settings->serverKey, c.serverKey);
  }
}

TEST(BackendFactoryTest, CreatesTheBackendTheSettingsName) {
  BackendSettings local;
  EXPECT_NE(dynamic_cast<platform::LocalBackend*>(platform::CreateBackend(local).get()), nullptr);
  BackendSettings nakama;
  nakama.kind = BackendKind::Nakama;
  // The backend is only created, not connected, so nothing has to listen at this address.
  nakama.serverUrl = "http://127.0.0.1:7350";
  EXPECT_NE(dynamic_cast<platform::NakamaBackend*>(platform::CreateBackend(nakama).get()), nullptr);
}

}  // namespace
