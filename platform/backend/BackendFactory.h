#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"

namespace platform {

enum class BackendKind { Local, Nakama };

// Which backend the game talks to: settings from the command line and the environment.
struct BackendSettings {
  // The environment variable that holds the Nakama server key.
  static constexpr const char* SERVER_KEY_VARIABLE = "BRELMOSS_NAKAMA_KEY";
  // Nakama's own default key, used when the variable is not set.
  static constexpr const char* DEFAULT_SERVER_KEY = "defaultkey";

  BackendKind kind = BackendKind::Local;
  std::string serverUrl;
  std::string serverKey = DEFAULT_SERVER_KEY;

  // Reads "--backend local|nakama" and "--server URL" (also as "--backend=nakama") and the key from
  // SERVER_KEY_VARIABLE; other arguments are left to others. Nothing, with a logged error, for an
  // unknown backend, an option without its value, or a Nakama backend without a server.
  static std::optional<BackendSettings> FromArguments(const std::vector<std::string>& arguments);
};

std::unique_ptr<Backend> CreateBackend(const BackendSettings& settings, BackendClock clock = BackendClock::System());

}  // namespace platform
