/*
 * Keeps named calls in one shared list and runs the due ones, in the order they were asked for, on
 * each Run. Cancelling only flags an entry; Run erases flagged entries after its walk, so indices
 * hold while called methods invoke or cancel.
 */
#include "engine/routines/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double kTimeTolerance = 1e-5;

}  // namespace

void DelayedCalls::Invoke(Component& target, std::string method, float delay, float repeatRate) {
  if (!target.HasMethod(method)) {
    Debug::LogError("Invoke: '" + target.name() + "' has no method named '" + method + "'.");
    return;
  }
  _calls.push_back({&target, std::move(method), Time::timeAsDouble() + std::max(0.0f, delay), Time::frameCount(),
                    repeatRate, false});
}

void DelayedCalls::Cancel(const Component& target) {
  for (Call& call : _calls) {
    if (call.target.get() == &target) call.cancelled = true;
  }
}

void DelayedCalls::Cancel(const Component& target, std::string_view method) {
  for (Call& call : _calls) {
    if (call.target.get() == &target && call.method == method) call.cancelled = true;
  }
}

bool DelayedCalls::IsInvoking(const Component& target) {
  return std::any_of(_calls.begin(), _calls.end(),
                     [&](const Call& call) { return !call.cancelled && call.target.get() == &target; });
}

bool DelayedCalls::IsInvoking(const Component& target, std::string_view method) {
  return std::any_of(_calls.begin(), _calls.end(), [&](const Call& call) {
    return !call.cancelled && call.target.get() == &target && call.method == method;
  });
}

void DelayedCalls::Run() {
  int frame = Time::frameCount();
  double now = Time::timeAsDouble() + kTimeTolerance;
  // By index: a call may schedule more, which land at the end (and are not due this frame).
  for (std::size_t i = 0; i < _calls.size(); ++i) {
    Call& call = _calls[i];
    // The frame test holds back a call made this frame even with a delay of 0, and stops a
    // repeating one from running twice.
    if (call.cancelled || call.frame >= frame || call.due > now) continue;
    Component* target = call.target.get();
    if (!target || target->isDestroyPending()) {
      call.cancelled = true;
      continue;
    }
    // Copied because the method may call Invoke, which can reallocate `_calls` and leave `call`
    // dangling.
    std::string method = call.method;
    if (call.repeatRate > 0.0f) {
      // Steps from the due time, not from now, so lateness does not add up: due at 2.0 with a rate
      // of 0.5 and run at 2.1, it is next due at 2.5.
      call.due += call.repeatRate;
      call.frame = frame;
    } else {
      // Flagged before the call, so IsInvoking no longer counts it inside its own method.
      call.cancelled = true;
    }
    target->CallMethod(method);
  }
  std::erase_if(_calls, [](const Call& call) { return call.cancelled || !call.target; });
}

void DelayedCalls::Clear() { _calls.clear(); }

}  // namespace engine
