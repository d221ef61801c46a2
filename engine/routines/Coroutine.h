#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Shared by a running routine and the handles to it.
struct RoutineState {
  bool done = false;
  // The scheduler's record while the routine runs.
  void* task = nullptr;
  // Called once when the routine ends, finished or stopped.
  std::vector<std::function<void()>> onEnd;
};

// A handle to a started routine, for stopping it or awaiting it (`co_await handle` resumes as
// soon as it ends, finished or stopped). Empty when nothing was started.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

  bool IsRunning() const { return _state && !_state->done; }
  // True when the handle names a routine, running or ended.
  explicit operator bool() const { return _state != nullptr; }
  const std::shared_ptr<RoutineState>& state() const { return _state; }

  friend bool operator==(const Coroutine&, const Coroutine&) = default;

 private:
  std::shared_ptr<RoutineState> _state;
};

// The second scheduler's name for the same handle.
using CoroutineHandle = Coroutine;

}  // namespace engine
