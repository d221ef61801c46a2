/*
 * Plays a Nakama server over HTTP for the backend client's tests, keeping accounts, tokens and
 * storage objects in memory. Each route takes the mutex, records the request, gives a forced
 * answer if the test set one, and otherwise checks the server key or session token before touching
 * the data. Test methods take the same mutex, because the server answers from its own thread. The
 * private helpers Record, SessionUser and Token do not lock and rely on the caller holding it.
 */
#include "tests/platform/backend/FakeNakamaServer.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "platform/backend/Base64.h"

namespace testing_support {
namespace {

using Json = nlohmann::json;

// The owner under which server-owned objects are stored. Put uses it for an empty user id, and a
// storage read uses it when the request names no user.
constexpr const char* SYSTEM_USER = "00000000-0000-0000-0000-000000000000";

// Encodes for a token part, which uses the URL-safe alphabet and no padding: "a" becomes "YQ=="
// and then "YQ".
std::string Base64Url(const std::string& text) {
  std::string out = platform::Base64Encode(text);
  for (char& c : out) c = c == '+' ? '-' : c == '/' ? '_' : c;
  while (!out.empty() && out.back() == '=') out.pop_back();
  return out;
}

// The error body of the API: a gRPC status code and its message.
void Fail(httplib::Response& response, int status, int code, const std::string& message) {
  response.status = status;
  response.set_content(Json{{"error", message}, {"code", code}, {"message", message}}.dump(), "application/json");
}

// The status is left unset, which the HTTP library sends as 200.
void Answer(httplib::Response& response, const Json& body) { response.set_content(body.dump(), "application/json"); }

}  // namespace

// The routes capture this and use the other members, so the HTTP server has to be built after them
// as the last member.
FakeNakamaServer::FakeNakamaServer(std::string serverKey)
    : _serverKey(std::move(serverKey)), _http([this](httplib::Server& server) { Routes(server); }) {}

std::vector<FakeNakamaServer::Request> FakeNakamaServer::Requests() {
  std::lock_guard lock(_mutex);
  // Returns a copy, since the server thread may add requests while the test reads.
  return _requests;
}

std::vector<FakeNakamaServer::Request> FakeNakamaServer::Requests(const std::string& method, const std::string& path) {
  std::vector<Request> matching;
  // The lock is taken inside Requests(). Holding it here as well would deadlock, because the mutex
  // is not recursive.
  for (const Request& request : Requests()) {
    if (request.method == method && request.path == path) matching.push_back(request);
  }
  return matching;
}

void FakeNakamaServer::Put(const std::string& collection, const std::string& key, const std::string& userId,
                           const std::string& value) {
  std::lock_guard lock(_mutex);
  // Overwrites without a version check. The version is a hash of the value, so storing the same
  // text again leaves the version unchanged.
  _objects[{collection, key, userId.empty() ? SYSTEM_USER : userId}] = {
      value, std::to_string(std::hash<std::string>{}(value))};
}

std::optional<std::string> FakeNakamaServer::Value(const std::string& collection, const std::string& key,
                                                   const std::string& userId) {
  std::lock_guard lock(_mutex);
  auto found = _objects.find({collection, key, userId});
  if (found == _objects.end()) return std::nullopt;
  return found->second.value;
}

void FakeNakamaServer::ExpireSessions() {
  std::lock_guard lock(_mutex);
  // Clients can authenticate again afterwards and get a token that works.
  _tokens.clear();
}

void FakeNakamaServer::RefuseAllSessions() {
  std::lock_guard lock(_mutex);
  // Nothing sets this back. Device authentication still hands out tokens, but SessionUser turns
  // them away.
  _refuseAll = true;
}

void FakeNakamaServer::SetClock(std::optional<std::int64_t> unixSeconds) {
  std::lock_guard lock(_mutex);
  _clock = unixSeconds;
}

void FakeNakamaServer::AnswerRaw(const std::string& methodAndPath, const std::string& body) {
  std::lock_guard lock(_mutex);
  _raw[methodAndPath] = body;
}

void FakeNakamaServer::EchoAuthorization(const std::string& methodAndPath) {
  std::lock_guard lock(_mutex);
  _echoing.insert(methodAndPath);
}

std::string FakeNakamaServer::Token(const std::string& userId) {
  // Counting the stored tokens into "tid" keeps a user's second token different from the first
  // while both are stored: the first gets "1", the next "2".
  Json claims = {{"tid", std::to_string(_tokens.size() + 1)}, {"uid", userId}, {"usn", "user" + userId}};
  if (_clock) {
    claims["iat"] = *_clock;
    // Tokens claim a life of 60 seconds, but the server does not act on it; a token is refused
    // when it is not in _tokens.
    claims["exp"] = *_clock + 60;
  }
  // The last part is fixed text, because tokens are recognised by comparing them whole and no
  // signature is verified.
  std::string token = Base64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + Base64Url(claims.dump()) + ".signature";
  _tokens[token] = userId;
  return token;
}

// Records the request; true when a raw answer was given instead of the real one.
bool FakeNakamaServer::Record(const httplib::Request& request, httplib::Response& response) {
  std::string query;
  // Rebuilt from the parsed parameters as "name=value" pairs joined by "&", so it need not match
  // the sent text character for character.
  for (const auto& [name, value] : request.params) query += (query.empty() ? "" : "&") + name + "=" + value;
  // Recording comes before any check, so refused requests can be counted too.
  _requests.push_back({request.method, request.path, query, request.get_header_value("Authorization"), request.body});
  // The echo is looked up first and wins over a raw answer set for the same method and path.
  if (_echoing.contains(request.method + " " + request.path)) {
    Fail(response, 401, 16, "unauthorized: " + request.get_header_value("Authorization"));
    return true;
  }
  auto raw = _raw.find(request.method + " " + request.path);
  if (raw == _raw.end()) return false;
  response.set_content(raw->second, "application/json");
  return true;
}

std::optional<std::string> FakeNakamaServer::SessionUser(const httplib::Request& request, httplib::Response& response) {
  std::string authorization = request.get_header_value("Authorization");
  // The token starts after the 7 characters of "Bearer "; any other scheme counts as an unknown
  // token.
  auto found = authorization.starts_with("Bearer ") ? _tokens.find(authorization.substr(7)) : _tokens.end();
  if (_refuseAll || found == _tokens.end()) {
    // The refusal is already written here, so a caller that gets nothing back must return without
    // answering.
    Fail(response, 401, 16, "Auth token invalid");
    return std::nullopt;
  }
  return found->second;
}

void FakeNakamaServer::Routes(httplib::Server& server) {
  server.Post("/v2/account/authenticate/device", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(_mutex);
    if (Record(request, response)) return;
    // Basic authentication with the server key as the user name and an empty password, hence the
    // colon: "defaultkey:" is what gets encoded.
    if (request.get_header_value("Authorization") != "Basic " + platform::Base64Encode(_serverKey + ":")) {
      return Fail(response, 401, 16, "Server key invalid");
    }
    Json body = Json::parse(request.body, nullptr, false);
    // Parsing is told not to throw, so malformed JSON arrives as a value that is not an object.
    // That test must come first, because indexing such a value would throw.
    if (!body.is_object() || !body["id"].is_string()) return Fail(response, 400, 3, "Device ID is required.");
    std::string device = body["id"];
    bool created = !_accountsByDevice.count(device);
    if (created) {
      // An unknown device gets an account only when the query says create=true. A known device
      // signs in either way.
      if (request.get_param_value("create") != "true") return Fail(response, 404, 5, "User account not found.");
      _accountsByDevice[device] = "user-" + std::to_string(_nextUser++);
    }
    Answer(response, {{"created", created}, {"token", Token(_accountsByDevice[device])}, {"refresh_token", "r"}});
  });

  server.Get("/v2/account", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(_mutex);
    if (Record(request, response)) return;
    std::optional<std::string> user = SessionUser(request, response);
    if (!user) return;
    Json account = {{"id", *user}, {"username", "user" + *user}};
    // The name is left out of the account until a non-empty one has been set.
    if (!_displayNames[*user].empty()) account["display_name"] = _displayNames[*user];
    Answer(response, {{"user", account}, {"wallet", "{}"}});
  });

  server.Put("/v2/account", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(_mutex);
    if (Record(request, response)) return;
    std::optional<std::string> user = SessionUser(request, response);
    if (!user) return;
    Json body = Json::parse(request.body, nullptr, false);
    // A request without a text name changes nothing and still succeeds; an empty name clears the
    // stored one.
    if (body.is_object() && body["display_name"].is_string()) _displayNames[*user] = body["display_name"];
    Answer(response, Json::object());
  });

  server.Post("/v2/storage", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(_mutex);
    if (Record(request, response)) return;
    if (!SessionUser(request, response)) return;
    Json body = Json::parse(request.body, nullptr, false);
    Json objects = Json::array();
    for (const Json& id : body.value("object_ids", Json::array())) {
      std::string owner = id.value("user_id", std::string(SYSTEM_USER));
      auto found = _objects.find({id.value("collection", ""), id.value("key", ""), owner});
      // A missing object is no error; the answer simply holds fewer objects than were asked for.
      if (found == _objects.end()) continue;
      objects.push_back({{"collection", std::get<0>(found->first)},
                         {"key", std::get<1>(found->first)},
                         {"user_id", owner},
                         {"value", found->second.value},
                         {"version", found->second.version},
                         {"permission_read", 1},
                         {"create_time", "2026-01-01T00:00:00Z"}});
    }
    // Like the real API, an empty list is left out.
    Answer(response, objects.empty() ? Json::object() : Json{{"objects", objects}});
  });

  server.Put("/v2/storage", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(_mutex);
    if (Record(request, response)) return;
    std::optional<std::string> user = SessionUser(request, response);
    if (!user) return;
    Json body = Json::parse(request.body, nullptr, false);
    Json acks = Json::array();
    for (const Json& object : body.value("objects", Json::array())) {
      // The value is JSON text inside a JSON string and must itself be an object: {"a":1} passes,
      // while [1] or a missing value is refused.
      if (!Json::parse(object.value("value", ""), nullptr, false).is_object()) {
        return Fail(response, 400, 3, "Value must be a JSON object.");
      }
      // The owner comes from the session, whatever user the request may name.
      ObjectKey key{object.value("collection", ""), object.value("key", ""), *user};
      std::string version = object.value("version", "");
      auto found = _objects.find(key);
      // An empty version writes unconditionally, "*" demands that the object does not exist yet,
      // and anything else must equal the stored version. With version "17" stored, "17" is
      // accepted while "*" and "18" are refused; "17" is also refused when there is no object.
      bool accepted = version.empty() || (version == "*" ? found == _objects.end()
                                                         : found != _objects.end() && found->second.version == version);
      if (!accepted) return Fail(response, 400, 3, "Storage write rejected - version check failed.");
      std::string value = object["value"];
      _objects[key] = {value, std::to_string(std::hash<std::string>{}(value))};
      // The acknowledgement carries the new version, which the client has to send with its next
      // conditional write.
      acks.push_back({{"collection", std::get<0>(key)},
                      {"key", std::get<1>(key)},
                      {"version", _objects[key].version},
                      {"user_id", *user}});
    }
    Answer(response, {{"acks", acks}});
  });
}

}  // namespace testing_support
