#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendTypes.h"
#include "platform/web/HttpResponse.h"

// The JSON bodies of the Nakama v2 HTTP API that the backend client sends and reads. A parser
// returns nothing, and sets `error`, when the body does not have the shape the API gives it.
namespace platform::nakama {

// What a device authentication answers, with the claims read from the session token.
struct Session {
  std::string token;
  bool created = false;
  std::string userId;
  // The server's clock when it issued the token (servers that write the claim).
  std::optional<std::int64_t> issuedAt;
};

std::string AuthenticateDeviceBody(const std::string& deviceId);
std::optional<Session> ParseSession(const std::string& body, std::string& error);

std::optional<Account> ParseAccount(const std::string& body, std::string& error);
std::string UpdateAccountBody(const std::string& displayName);

// `userId` is empty for a server-owned object.
std::string ReadObjectsBody(const ObjectId& id, const std::string& userId);
// Found or Missing.
std::optional<ReadResult> ParseReadObjects(const std::string& body, const ObjectId& id, std::string& error);

// Owner-only read and write permissions, as for a player's private save.
std::string WriteObjectsBody(const ObjectWrite& write);
// The new version.
std::optional<std::string> ParseWriteAcks(const std::string& body, std::string& error);

// The server's refusal of a write whose version no longer matches.
bool IsVersionConflict(const HttpResponse& response);
// The server's own words for a failed call when it gave any, else the transfer's error.
std::string ErrorText(const HttpResponse& response);

// A server's text made fit for the log: every secret (the server key, the session token) is
// removed, as it stands and in the base64 forms a request carries it in ("key:" of basic
// authentication included), and the rest is cut short. A server that echoes our request's headers
// in its errors would otherwise have them logged.
std::string ForLog(std::string text, const std::vector<std::string>& secrets);

}  // namespace platform::nakama
