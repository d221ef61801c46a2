#pragma once

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Time.h"
#include "engine/routines/AsyncOperation.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/RoutineFrames.h"
#include "engine/routines/Waits.h"

namespace engine {

// What a suspended routine waits for; its scheduler checks it each pass. Only the fields every
// wait needs live here, in the routine's frame: the scheduler copies them after each resume, and
// notes the frame in which the wait began itself.
struct RoutineWait {
  enum class Kind : std::uint8_t {
    Start,
    NextFrame,
    ScaledTime,
    RealTime,
    Until,
    While,
    EndOfFrame,
    Routine,
    Child,
    Operation,
    // Not waits: the routine has returned or failed,
    Finished,
    // or (on its scheduler's record only) it is running now.
    Resuming
  };

  Kind kind = Kind::Start;
  double until = 0.0;
};

// Counts the end-of-frame phases, so a wait begun during one waits for the next.
struct RoutineClock {
  static inline std::uint64_t endOfFramePass = 0;
};

// The return type of a routine: a C++20 coroutine that a scheduler runs, one step per resume.
//   Routine Blink(float period) { for (;;) { Toggle(); co_await WaitForSeconds(period); } }
// It does nothing until started (MonoBehaviour::StartCoroutine, Timing::RunCoroutine) and then runs
// at once up to its first wait. A routine can `co_await` another Routine (it runs as part of this
// one and stops with it), a Coroutine handle, or a std::shared_ptr to an AsyncOperation.
// Arguments are copied into the routine; a lambda routine must capture nothing, as the lambda
// object is gone once the routine is started.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (_handle) _handle.destroy();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  // Hands the coroutine to a scheduler, which then owns it.
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

// The parts of a routine's wait (and its end) that few routines use. A routine's frame holds them
// only once it needs them, so the frame of a routine that waits on frames and times stays one
// cache line and the scheduler's pass touches little memory per routine.
struct RoutineWaitDetail {
  std::function<bool()> predicate;
  std::shared_ptr<RoutineState> routine;
  std::shared_ptr<AsyncOperation> operation;
  std::uint64_t endOfFramePass = 0;
  // A routine awaited directly, for the scheduler to start once this one has suspended.
  Routine child;
  std::exception_ptr exception;

  // Forgets what the last wait set. The scheduler calls it as that wait ends, so the routine's
  // own code never looks at the detail when it begins a wait.
  void ClearWait();

  // Out of line to keep the routine's own code lean.
  struct Deleter {
    void operator()(RoutineWaitDetail* detail) const;
  };
};

struct Routine::promise_type {
  using Kind = RoutineWait::Kind;

  struct Awaiter {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  RoutineWait wait;
  std::unique_ptr<RoutineWaitDetail, RoutineWaitDetail::Deleter> detail;

  static void* operator new(std::size_t size) { return RoutineFrames::Allocate(size); }
  static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Free(frame, size); }

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept {
    wait.kind = Kind::Finished;
    return {};
  }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { Detail().exception = std::current_exception(); }

  bool failed() const { return detail && detail->exception; }

  // The waits that always suspend keep nothing in the frame across the suspension.
  std::suspend_always await_transform(NextFrame) {
    wait.kind = Kind::NextFrame;
    return {};
  }
  std::suspend_always await_transform(WaitForSeconds wait_) {
    wait.kind = Kind::ScaledTime;
    wait.until = Time::timeAsDouble() + wait_.seconds;
    return {};
  }
  std::suspend_always await_transform(WaitForSecondsRealtime wait_) {
    wait.kind = Kind::RealTime;
    wait.until = Time::unscaledTimeAsDouble() + wait_.seconds;
    return {};
  }
  Awaiter await_transform(WaitUntil wait_) {
    if (wait_.predicate()) return {true};
    wait.kind = Kind::Until;
    Detail().predicate = std::move(wait_.predicate);
    return {false};
  }
  Awaiter await_transform(WaitWhile wait_) {
    if (!wait_.predicate()) return {true};
    wait.kind = Kind::While;
    Detail().predicate = std::move(wait_.predicate);
    return {false};
  }
  Awaiter await_transform(WaitForEndOfFrame) {
    wait.kind = Kind::EndOfFrame;
    Detail().endOfFramePass = RoutineClock::endOfFramePass;
    return {false};
  }
  Awaiter await_transform(const Coroutine& running) {
    if (!running.IsRunning()) return {true};
    wait.kind = Kind::Routine;
    Detail().routine = running.state();
    return {false};
  }
  Awaiter await_transform(Routine nested) {
    wait.kind = Kind::Child;
    Detail().child = std::move(nested);
    return {false};
  }
  template <std::derived_from<AsyncOperation> Operation>
  Awaiter await_transform(const std::shared_ptr<Operation>& operation) {
    if (!operation || operation->isDone()) return {true};
    wait.kind = Kind::Operation;
    Detail().operation = operation;
    return {false};
  }

  std::suspend_always yield_value(std::nullptr_t) { return await_transform(NextFrame{}); }
  template <class Wait>
  auto yield_value(Wait&& wait_) {
    return await_transform(std::forward<Wait>(wait_));
  }

  RoutineWaitDetail& Detail() {
    if (!detail) detail.reset(new RoutineWaitDetail);
    return *detail;
  }
};

}  // namespace engine
