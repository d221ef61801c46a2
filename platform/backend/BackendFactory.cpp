/*
 * Turns command-line arguments and an environment variable into backend settings, then builds the
 * matching backend. FromArguments tries each argument against the option names and checks the
 * combination only after the loop, so the options may come in either order and the last repeat
 * wins.
 */
#include "platform/backend/BackendFactory.h"

#include <cstdlib>

#include "engine/core/Debug.h"
#include "platform/backend/LocalBackend.h"
#include "platform/backend/NakamaBackend.h"

namespace platform {
namespace {

// The value of `--name value` or `--name=value` at `index`, moving `index` past it.
std::optional<std::string> OptionValue(const std::vector<std::string>& arguments, std::size_t& index,
                                       const std::string& name, bool& missing) {
  const std::string& argument = arguments[index];
  // An empty value counts as given: "--server=" yields empty text, which the Nakama check later
  // refuses.
  if (argument.starts_with(name + "=")) return argument.substr(name.size() + 1);
  if (argument != name) return std::nullopt;
  if (index + 1 >= arguments.size()) {
    // Tells an option without its value apart from an argument that is no match, since both return
    // nothing.
    missing = true;
    return std::nullopt;
  }
  return arguments[++index];
}

}  // namespace

std::optional<BackendSettings> BackendSettings::FromArguments(const std::vector<std::string>& arguments) {
  BackendSettings settings;
  std::string kind = "local";
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    bool missing = false;
    if (auto value = OptionValue(arguments, i, "--backend", missing)) {
      kind = *value;
    } else if (auto value = missing ? std::nullopt : OptionValue(arguments, i, "--server", missing)) {
      settings.serverUrl = *value;
    }
    if (missing) {
      // The index has not moved in this case, so it still points at the option to name.
      engine::Debug::LogError("Backend: " + arguments[i] + " needs a value");
      return std::nullopt;
    }
  }
  if (kind == "local") {
    settings.kind = BackendKind::Local;
  } else if (kind == "nakama") {
    settings.kind = BackendKind::Nakama;
  } else {
    engine::Debug::LogError("Backend: unknown backend \"" + kind + "\"; use local or nakama");
    return std::nullopt;
  }
  if (settings.kind == BackendKind::Nakama && settings.serverUrl.empty()) {
    engine::Debug::LogError("Backend: the nakama backend needs --server URL");
    return std::nullopt;
  }
  // A variable that is set but empty leaves the default key in place.
  if (const char* key = std::getenv(SERVER_KEY_VARIABLE); key && *key) settings.serverKey = key;
  return settings;
}

std::unique_ptr<Backend> CreateBackend(const BackendSettings& settings, BackendClock clock) {
  if (settings.kind == BackendKind::Nakama) {
    return std::make_unique<NakamaBackend>(NakamaSettings{settings.serverUrl, settings.serverKey}, std::move(clock));
  }
  return std::make_unique<LocalBackend>(std::move(clock));
}

}  // namespace platform
