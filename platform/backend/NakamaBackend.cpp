/*
 * Turns backend calls into HTTP requests that carry the session token, and the responses into
 * results. Send files a call in _pending and OnResponse takes it out again; a first 401 moves it
 * to _waitingForSession, from where OnRenewed sends it once more under a new token. Authenticate
 * comes first, because it supplies the device id and the token. DropSession empties both
 * containers and answers their calls with a failure at the next frame.
 */
#include "platform/backend/NakamaBackend.h"

#include "engine/core/Debug.h"
#include "engine/core/Dispatcher.h"
#include "platform/backend/Base64.h"
#include "platform/backend/NakamaMessages.h"

namespace platform {
namespace {

constexpr const char* AUTHENTICATE_DEVICE = "/v2/account/authenticate/device?create=true";
constexpr const char* ACCOUNT = "/v2/account";
constexpr const char* STORAGE = "/v2/storage";

// What a call that never reached the server hears.
HttpResponse NotSent(const std::string& why) {
  // Marked as a network error so that Succeeded is false and handlers take their usual failure
  // path.
  HttpResponse response;
  response.isNetworkError = true;
  response.error = why;
  return response;
}

bool Succeeded(const HttpResponse& response) { return !response.isNetworkError && !response.isHttpError; }

std::string ObjectName(const ObjectId& id) { return id.collection + "/" + id.key; }

}  // namespace

NakamaBackend::NakamaBackend(NakamaSettings settings, BackendClock clock)
    : Backend(std::move(clock)), _settings(std::move(settings)) {
  while (!_settings.serverUrl.empty() && _settings.serverUrl.back() == '/') _settings.serverUrl.pop_back();
}

// The server's words may echo our request: never the key or the session into the log.
void NakamaBackend::LogFailure(const std::string& name, const std::string& why) const {
  engine::Debug::LogError("Backend: " + name + " failed: " + nakama::ForLog(why, {_settings.serverKey, _token}));
}

// Dropping the operations cancels them: no completion runs after this.
NakamaBackend::~NakamaBackend() = default;

HttpRequest NakamaBackend::Request(HttpMethod method, const std::string& path, const std::string& body) const {
  HttpRequest request;
  request.method = method;
  request.url = _settings.serverUrl + path;
  request.body = body;
  if (method != HttpMethod::Get) request.contentType = "application/json";
  request.headerName = "Authorization";
  // The token is read when the request is built, so a call sent again after a renewal needs a new
  // request, which Send makes.
  request.headerValue = "Bearer " + _token;
  request.timeoutSeconds = _settings.timeoutSeconds;
  return request;
}

HttpRequest NakamaBackend::AuthenticationRequest() const {
  HttpRequest request = Request(HttpMethod::Post, AUTHENTICATE_DEVICE, nakama::AuthenticateDeviceBody(_deviceId));
  // Replaces the bearer header. Basic authentication encodes "user:password"; the key is the user
  // and the password is empty, hence the colon at the end. A key "abc" gives "YWJjOg==".
  request.headerValue = "Basic " + Base64Encode(_settings.serverKey + ":");
  return request;
}

std::optional<nakama::Session> NakamaBackend::TakeSession(const HttpResponse& response) {
  if (!Succeeded(response)) {
    LogFailure("device authentication", nakama::ErrorText(response));
    return std::nullopt;
  }
  std::string error;
  std::optional<nakama::Session> session = nakama::ParseSession(response.body, error);
  if (!session) {
    LogFailure("device authentication", error);
    return std::nullopt;
  }
  // Reached only with a parsed session; a failed authentication leaves the earlier token and user
  // id in place.
  _token = session->token;
  _userId = session->userId;
  return session;
}

void NakamaBackend::Authenticate(const std::string& deviceId, AuthCompletion done) {
  // Kept for Renew, which authenticates later without being given the id again.
  _deviceId = deviceId;
  _authentication = _http.Send(AuthenticationRequest(), [this, done](const HttpResponse& response) {
    AuthOutcome outcome;
    if (std::optional<nakama::Session> session = TakeSession(response)) {
      outcome.ok = true;
      outcome.created = session->created;
      // What has to be added to the device clock to get the server's. A token issued at 1000 while
      // the device reads 940 gives 60. Without an issue time the offset keeps its default.
      if (session->issuedAt) outcome.serverTimeOffset = *session->issuedAt - clock().unixSeconds();
    }
    done(outcome);
  });
}

void NakamaBackend::DropSession() {
  // Both authentications are cancelled before the session is cleared, so that a late answer cannot
  // bring a token back.
  _authentication.Cancel();
  _renewal.Cancel();
  _token.clear();
  _userId.clear();
  // Every call still under way hears that it failed, at the next frame.
  std::vector<Call> stopped;
  // The calls are moved out before the map is cleared, since clearing it drops their operations
  // and with them the HTTP answers.
  for (auto& [id, pending] : _pending) stopped.push_back(std::move(pending.call));
  for (Call& call : _waitingForSession) stopped.push_back(std::move(call));
  _pending.clear();
  _waitingForSession.clear();
  std::weak_ptr<char> alive = lifetime();
  for (Call& call : stopped) {
    // The handlers use the backend, so each task checks that it still exists.
    engine::Dispatcher::Post([alive, handle = std::move(call.handle)] {
      if (!alive.expired()) handle(NotSent("the connection was stopped"));
    });
  }
}

bool NakamaBackend::HasSession(const std::string& name) const {
  if (!_token.empty()) return true;
  LogFailure(name, "not authenticated");
  return false;
}

void NakamaBackend::Send(Call call) {
  if (!HasSession(call.name)) {
    std::weak_ptr<char> alive = lifetime();
    // Posted instead of called here, so that a caller does not get its answer before its own call
    // has returned.
    engine::Dispatcher::Post([alive, handle = std::move(call.handle)] {
      if (!alive.expired()) handle(NotSent("not authenticated"));
    });
    return;
  }
  int id = _nextCall++;
  HttpRequest request = Request(call.method, call.path, call.body);
  Pending& pending = _pending[id];
  pending.call = std::move(call);
  // The callback holds the id and not a reference to the entry, so it looks the call up afresh
  // when the answer comes.
  pending.operation =
      _http.Send(std::move(request), [this, id](const HttpResponse& response) { OnResponse(id, response); });
}

void NakamaBackend::OnResponse(int id, const HttpResponse& response) {
  auto found = _pending.find(id);
  if (found == _pending.end()) return;
  // The call is taken out of the map before its handler runs, because a handler can send another
  // call and so change the map; a write conflict does that.
  Call call = std::move(found->second.call);
  _pending.erase(found);
  // The flag allows one renewal per call. A second 401 goes to the handler as a failure, so a
  // server that keeps refusing cannot cause an endless loop.
  if (response.responseCode == 401 && !call.renewed) {
    Renew(std::move(call));
    return;
  }
  call.handle(response);
}

void NakamaBackend::Renew(Call call) {
  call.renewed = true;
  _waitingForSession.push_back(std::move(call));
  // Only the first waiting call starts an authentication and later ones join it: three calls
  // refused together cause one renewal.
  if (_waitingForSession.size() > 1) return;
  engine::Debug::Log("Backend: the session has expired, authenticating the device again");
  _renewal = _http.Send(AuthenticationRequest(), [this](const HttpResponse& response) { OnRenewed(response); });
}

void NakamaBackend::OnRenewed(const HttpResponse& response) {
  // The list must be empty before anything is sent or handled, since Renew takes a single entry as
  // the sign to start a new authentication.
  std::vector<Call> waiting = std::move(_waitingForSession);
  _waitingForSession.clear();
  if (TakeSession(response)) {
    // Send builds a request with the new token; the call keeps its renewed flag.
    for (Call& call : waiting) Send(std::move(call));
    return;
  }
  HttpResponse refused = NotSent("the session could not be renewed");
  for (Call& call : waiting) call.handle(refused);
}

void NakamaBackend::ReadAccount(AccountCompletion done) {
  Call call{HttpMethod::Get, ACCOUNT, {}, "account read", nullptr};
  call.handle = [this, done](const HttpResponse& response) {
    AccountResult result;
    std::string error = nakama::ErrorText(response);
    if (Succeeded(response)) {
      // The parser gets the same error text to fill, so a successful response with an unusable
      // body has a reason to log as well.
      if (std::optional<Account> account = nakama::ParseAccount(response.body, error)) {
        result.ok = true;
        result.account = *account;
      }
    }
    if (!result.ok) LogFailure("account read", error);
    if (done) done(result);
  };
  Send(std::move(call));
}

void NakamaBackend::UpdateDisplayName(const std::string& displayName, DoneCompletion done) {
  Call call{HttpMethod::Put, ACCOUNT, nakama::UpdateAccountBody(displayName), "display name update", nullptr};
  call.handle = [this, done](const HttpResponse& response) {
    bool ok = Succeeded(response);
    if (!ok) LogFailure("display name update", nakama::ErrorText(response));
    if (done) done(ok);
  };
  Send(std::move(call));
}

void NakamaBackend::ReadObject(const ObjectId& id, ReadCompletion done) {
  std::string name = "read of " + ObjectName(id);
  // A server-owned object is asked for with an empty owner id, a player's with the id from the
  // current session.
  std::string owner = id.owner == ObjectOwner::Player ? _userId : std::string();
  Call call{HttpMethod::Post, STORAGE, nakama::ReadObjectsBody(id, owner), name, nullptr};
  call.handle = [this, id, name, done](const HttpResponse& response) {
    ReadResult result;
    std::string error = nakama::ErrorText(response);
    if (Succeeded(response)) {
      if (std::optional<ReadResult> read = nakama::ParseReadObjects(response.body, id, error)) result = *read;
    }
    // Missing is a valid answer and is not logged.
    if (result.status == ReadStatus::Failed) LogFailure(name, error);
    if (done) done(result);
  };
  Send(std::move(call));
}

void NakamaBackend::WriteObject(const ObjectWrite& write, WriteCompletion done) {
  std::string name = "write of " + ObjectName(write.id);
  if (write.id.owner == ObjectOwner::Server) {
    LogFailure(name, "server-owned objects are written by the server only");
    std::weak_ptr<char> alive = lifetime();
    engine::Dispatcher::Post([alive, done] {
      // No request was made, so the completion gets a default result, later, as with any other
      // call.
      if (!alive.expired() && done) done(WriteResult{});
    });
    return;
  }
  Call call{HttpMethod::Put, STORAGE, nakama::WriteObjectsBody(write), name, nullptr};
  call.handle = [this, write, name, done](const HttpResponse& response) {
    // Tested before success, because a conflict is a refused request but not a failure to log; its
    // result comes from the read that follows.
    if (nakama::IsVersionConflict(response)) {
      FetchStoredCopy(write, done);
      return;
    }
    WriteResult result;
    std::string error = nakama::ErrorText(response);
    if (Succeeded(response)) {
      // Only a version read from the acknowledgement makes the write count as Written; a success
      // response without one stays Failed.
      if (std::optional<std::string> version = nakama::ParseWriteAcks(response.body, error)) {
        result.status = WriteStatus::Written;
        result.version = *version;
      }
    }
    if (result.status == WriteStatus::Failed) LogFailure(name, error);
    if (done) done(result);
  };
  Send(std::move(call));
}

// The server refuses a stale version without saying what it holds; the conflict carries the copy
// read right after.
void NakamaBackend::FetchStoredCopy(const ObjectWrite& write, WriteCompletion done) {
  // This is a separate request, so the copy can be newer than the one that caused the conflict. If
  // the read fails, the result is still Conflict and stored carries the failed status.
  ReadObject(write.id, [done](const ReadResult& stored) {
    WriteResult result;
    result.status = WriteStatus::Conflict;
    result.stored = stored;
    if (done) done(result);
  });
}

}  // namespace platform
