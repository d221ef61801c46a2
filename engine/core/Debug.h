#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error };

// The engine's log. Lines go to stderr (unless muted) and to every listener, exactly as given:
// the game's texts and rich-text tags pass through unchanged.
class Debug {
 public:
  using Listener = std::function<void(LogType, const std::string&)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

  // Returns a handle for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int handle);

  // Tests mute stderr and read the lines through a listener instead.
  static void SetEchoToStderr(bool echo);
};

}  // namespace engine
