#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/AuthenticatedFlag.h"
#include "platform/backend/BackendClock.h"
#include "platform/backend/BackendTypes.h"

namespace platform {

// The game-backend client behind the game's wrapper: the connection with device authentication,
// the authenticated flag, the account, storage objects with versions and the server clock.
//
// Everything runs on the main thread. Every completion is delivered there at the start of a later
// frame (engine::Dispatcher), never inside the call that asked for it, and every call completes
// exactly once, a failure included; only a completion due after the backend is gone is dropped.
// Storage and account calls need an authenticated session; without one they complete as failed.
class Backend {
 public:
  // A failed authentication is tried again this many seconds later.
  static constexpr double RETRY_DELAY_SECONDS = 10.0;

  virtual ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // Starts the connection: authenticates the device, whose id is made once and kept in the
  // persistent data folder. After a failure the next attempt starts RETRY_DELAY_SECONDS later and
  // reports false to the flag's observers as it starts. Does nothing while started.
  void Connect();
  // Stops the connection: the flag (with its observers), the session and any pending retry are
  // dropped. Calls still waiting for the server complete as failed.
  void Disconnect();
  bool started() const { return _started; }

  // The authenticated flag: `observer` hears the current value at once, then every change and the
  // false report of every retry. Returns a handle for UnsubscribeAuthenticated.
  int SubscribeAuthenticated(AuthenticatedFlag::Observer observer);
  void UnsubscribeAuthenticated(int handle);
  bool authenticated() const { return _flag.value(); }
  // Whether the authentication of this connection created the account.
  bool created() const { return _created; }

  // The logged-in account: user id and display name (empty for a new account).
  virtual void ReadAccount(AccountCompletion done) = 0;
  // Changes the display name only; the other account fields stay as they are.
  virtual void UpdateDisplayName(const std::string& displayName, DoneCompletion done) = 0;

  // Reads one object; Found, Missing and Failed are told apart.
  virtual void ReadObject(const ObjectId& id, ReadCompletion done) = 0;
  // Writes one object under the version rules of ObjectWrite. A refused version is a Conflict that
  // carries the stored copy; any other failure is Failed.
  virtual void WriteObject(const ObjectWrite& write, WriteCompletion done) = 0;

  // Unix seconds on the server's clock: the device clock moved by the offset the server gave at
  // authentication (none for a backend without a remote clock).
  std::int64_t ServerTime() const;

 protected:
  struct AuthOutcome {
    bool ok = false;
    bool created = false;
    // Server clock minus device clock, in seconds, when the server told its time.
    std::optional<std::int64_t> serverTimeOffset;
  };
  using AuthCompletion = std::function<void(const AuthOutcome&)>;

  explicit Backend(BackendClock clock);
  const BackendClock& clock() const { return _clock; }
  // Expires with the backend; a completion checks it before it runs.
  std::weak_ptr<char> lifetime() const { return _alive; }

  // One authentication attempt with the device id. `done` must be called exactly once, on the main
  // thread at a later frame; the implementation logs its own failures.
  virtual void Authenticate(const std::string& deviceId, AuthCompletion done) = 0;
  // Drops the session: tokens, open files, requests in flight.
  virtual void DropSession() = 0;

 private:
  void StartAttempt();
  void OnAttemptDone(const AuthOutcome& outcome);
  void PollRetry();

  BackendClock _clock;
  AuthenticatedFlag _flag;
  bool _started = false;
  bool _created = false;
  // Counts attempts and stops; a completion of an older attempt is ignored.
  int _attempt = 0;
  std::optional<double> _retryAt;
  int _retryPoller = 0;
  std::int64_t _serverTimeOffset = 0;
  // Completions hold it weakly, so one that arrives after the backend is gone does nothing.
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace platform
