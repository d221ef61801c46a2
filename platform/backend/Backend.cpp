/*
 * Drives device authentication and repeats it after failures until Disconnect. Connect registers a
 * poller and starts an attempt; the outcome either sets the flag to true or schedules a time that
 * PollRetry waits for on the steady clock. The attempt number and the weak lifetime pointer decide
 * whether a late outcome still counts.
 */
#include "platform/backend/Backend.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Dispatcher.h"
#include "platform/backend/DeviceId.h"

namespace platform {

Backend::Backend(BackendClock clock) : _clock(std::move(clock)) {}

Backend::~Backend() {
  if (_retryPoller) engine::Dispatcher::RemovePoller(_retryPoller);
}

void Backend::Connect() {
  if (_started) return;
  _started = true;
  _created = false;
  std::weak_ptr<char> alive = _alive;
  _retryPoller = engine::Dispatcher::AddPoller([this, alive] {
    if (!alive.expired()) PollRetry();
  });
  StartAttempt();
}

void Backend::Disconnect() {
  if (!_started) return;
  _started = false;
  // Makes the outcome of an attempt still in flight stale, even if Connect is called again before
  // it arrives.
  ++_attempt;
  _retryAt.reset();
  engine::Dispatcher::RemovePoller(_retryPoller);
  _retryPoller = 0;
  _flag.Clear();
  _created = false;
  _serverTimeOffset = 0;
  DropSession();
}

int Backend::SubscribeAuthenticated(AuthenticatedFlag::Observer observer) {
  return _flag.Subscribe(std::move(observer));
}

void Backend::UnsubscribeAuthenticated(int handle) { _flag.Unsubscribe(handle); }

std::int64_t Backend::ServerTime() const { return _clock.unixSeconds() + _serverTimeOffset; }

void Backend::StartAttempt() {
  int attempt = ++_attempt;
  std::weak_ptr<char> alive = _alive;
  auto done = [this, alive, attempt](const AuthOutcome& outcome) {
    if (alive.expired() || attempt != _attempt) return;
    OnAttemptDone(outcome);
  };
  std::optional<std::string> deviceId = LoadOrCreateDeviceId(engine::Application::persistentDataPath());
  if (!deviceId) {
    // Posted rather than called, so the failure comes after Connect has returned, like any other
    // outcome.
    engine::Dispatcher::Post([done] { done(AuthOutcome{}); });
    return;
  }
  Authenticate(*deviceId, done);
}

void Backend::OnAttemptDone(const AuthOutcome& outcome) {
  if (!outcome.ok) {
    engine::Debug::LogWarning("Backend: device authentication failed, trying again in 10 s");
    _retryAt = _clock.steadySeconds() + RETRY_DELAY_SECONDS;
    _flag.Set(false);
    return;
  }
  _created = outcome.created;
  if (outcome.serverTimeOffset) _serverTimeOffset = *outcome.serverTimeOffset;
  _flag.Set(true);
}

void Backend::PollRetry() {
  if (!_retryAt || _clock.steadySeconds() < *_retryAt) return;
  // Cleared first, or every later poll would start another attempt while this one is running.
  _retryAt.reset();
  // The observers hear false at the start of every new attempt, though the value stays false.
  _flag.Report();
  // An observer may have stopped the connection on that report.
  if (_started) StartAttempt();
}

}  // namespace platform
