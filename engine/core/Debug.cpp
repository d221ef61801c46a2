/*
 * Every log call goes through Write, which echoes the line to stderr unless muted and then hands
 * it to the listeners in handle order, oldest first. All of it shares one state, built on first
 * use.
 */
#include "engine/core/Debug.h"

#include <iostream>
#include <map>

namespace engine {
namespace {

struct LogState {
  std::map<int, Debug::Listener> listeners;
  int nextHandle = 1;
  bool echo = true;
};

LogState& State() {
  static LogState state;
  return state;
}

// The prefix goes to stderr only: LogWarning("low") prints "[warning] low", while listeners get
// LogType::Warning and the bare "low".
void Write(LogType type, std::string_view message) {
  LogState& state = State();
  std::string line(message);
  if (state.echo) {
    const char* prefix = type == LogType::Error ? "[error] " : type == LogType::Warning ? "[warning] " : "";
    std::cerr << prefix << line << '\n';
  }
  // A listener may remove itself while it runs, so walk a copy.
  auto listeners = state.listeners;
  // A listener added during this walk first hears the next line.
  for (auto& [handle, listener] : listeners) listener(type, line);
}

}  // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

int Debug::AddListener(Listener listener) {
  LogState& state = State();
  int handle = state.nextHandle++;
  state.listeners.emplace(handle, std::move(listener));
  return handle;
}

void Debug::RemoveListener(int handle) { State().listeners.erase(handle); }

void Debug::SetEchoToStderr(bool echo) { State().echo = echo; }

}  // namespace engine
