#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/NakamaMessages.h"
#include "platform/web/HttpClient.h"

namespace platform {

struct NakamaSettings {
  // Where the server's HTTP API answers, e.g. "http://host:7350".
  std::string serverUrl;
  // The server key for device authentication; a secret, never logged.
  std::string serverKey;
  // A call that takes longer fails.
  double timeoutSeconds = 15.0;
};

// A client of a Nakama server's v2 HTTP API. Device authentication (POST
// /v2/account/authenticate/device, creating the account, basic authentication with the server key)
// gives the session token that every other call carries. The server clock is taken from the
// token's issue time when the server writes one.
//
// A session token expires on the server's schedule; a call refused for that reason
// re-authenticates the device once and is sent again.
class NakamaBackend final : public Backend {
 public:
  explicit NakamaBackend(NakamaSettings settings, BackendClock clock = BackendClock::System());
  ~NakamaBackend() override;

  void ReadAccount(AccountCompletion done) override;
  void UpdateDisplayName(const std::string& displayName, DoneCompletion done) override;
  void ReadObject(const ObjectId& id, ReadCompletion done) override;
  void WriteObject(const ObjectWrite& write, WriteCompletion done) override;

 protected:
  void Authenticate(const std::string& deviceId, AuthCompletion done) override;
  void DropSession() override;

 private:
  using ResponseHandler = std::function<void(const HttpResponse&)>;
  // One call with the session token. `name` says what it is in the log.
  struct Call {
    HttpMethod method = HttpMethod::Get;
    std::string path;
    std::string body;
    std::string name;
    ResponseHandler handle;
    bool renewed = false;
  };

  bool HasSession(const std::string& name) const;
  void Send(Call call);
  void OnResponse(int id, const HttpResponse& response);
  void Renew(Call call);
  void OnRenewed(const HttpResponse& response);
  HttpRequest Request(HttpMethod method, const std::string& path, const std::string& body) const;
  HttpRequest AuthenticationRequest() const;
  // Takes the session out of an authentication answer; nothing (logged) when there is none.
  std::optional<nakama::Session> TakeSession(const HttpResponse& response);
  void FetchStoredCopy(const ObjectWrite& write, WriteCompletion done);
  // Logs "Backend: <name> failed: <why>", the server key and the session token taken out of `why`.
  void LogFailure(const std::string& name, const std::string& why) const;

  NakamaSettings _settings;
  // Declared first so it outlives the operations it started.
  HttpClient _http;
  std::string _deviceId;
  std::string _token;
  std::string _userId;
  HttpOperation _authentication;
  struct Pending {
    Call call;
    HttpOperation operation;
  };
  std::map<int, Pending> _pending;
  int _nextCall = 1;
  // Calls refused for an expired session, waiting for the new one.
  std::vector<Call> _waitingForSession;
  HttpOperation _renewal;
};

}  // namespace platform
