#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/LoopbackServer.h"

namespace testing_support {

// A loopback server that answers the calls of the backend client the way a Nakama server's HTTP
// API does: device accounts, session tokens, the account, storage objects with versions and the
// errors of each. It records every request, and a test can make it answer a path with raw text.
class FakeNakamaServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string query;
    std::string authorization;
    std::string body;
  };

  explicit FakeNakamaServer(std::string serverKey = "defaultkey");

  std::string Url() const { return _http.BaseUrl(); }
  std::vector<Request> Requests();
  std::vector<Request> Requests(const std::string& method, const std::string& path);

  // Places an object as the server's own code would (user id empty: server-owned).
  void Put(const std::string& collection, const std::string& key, const std::string& userId, const std::string& value);
  std::optional<std::string> Value(const std::string& collection, const std::string& key, const std::string& userId);

  // Every token issued so far stops being accepted.
  void ExpireSessions();
  // No token is accepted any more, new ones included.
  void RefuseAllSessions();
  // The server's clock as it writes it into tokens; without one, tokens carry no issue time.
  void SetClock(std::optional<std::int64_t> unixSeconds);
  // Answers "<METHOD> <path>" with status 200 and this text instead of the real answer.
  void AnswerRaw(const std::string& methodAndPath, const std::string& body);
  // Refuses "<METHOD> <path>" with 401 and an error that repeats the request's Authorization header,
  // as careless servers do.
  void EchoAuthorization(const std::string& methodAndPath);

 private:
  struct Stored {
    std::string value;
    std::string version;
  };
  using ObjectKey = std::tuple<std::string, std::string, std::string>;

  void Routes(httplib::Server& server);
  bool Record(const httplib::Request& request, httplib::Response& response);
  std::optional<std::string> SessionUser(const httplib::Request& request, httplib::Response& response);
  std::string Token(const std::string& userId);

  std::mutex _mutex;
  std::string _serverKey;
  std::vector<Request> _requests;
  std::map<std::string, std::string> _accountsByDevice;
  std::map<std::string, std::string> _displayNames;
  std::map<ObjectKey, Stored> _objects;
  std::map<std::string, std::string> _tokens;
  bool _refuseAll = false;
  std::optional<std::int64_t> _clock;
  std::map<std::string, std::string> _raw;
  std::set<std::string> _echoing;
  int _nextUser = 1;
  // Last: it serves from its own thread and must stop before the state above goes.
  LoopbackServer _http;
};

}  // namespace testing_support
