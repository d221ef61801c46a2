/*
 * Builds the JSON request bodies for sessions, accounts and storage objects, and turns the answers
 * back into typed results. The parsers first go through ParseObject, which rejects a body that is
 * not a JSON object, and then pick out members with StringAt, so a member of the wrong type counts
 * as absent. No state is kept between calls: failures travel as an empty optional plus the error
 * text. For failed calls, ErrorText finds the wording, IsVersionConflict classifies it, and ForLog
 * prepares text for logging.
 */
#include "platform/backend/NakamaMessages.h"

#include <algorithm>

#include "engine/io/JsonParse.h"
#include "engine/io/JsonRecord.h"
#include "platform/backend/Base64.h"

namespace platform::nakama {
namespace {

using engine::json::Json;

// Owner read, owner write.
constexpr int PERMISSION_OWNER = 1;

// The shared first step of the parsers below. Malformed JSON shows up as a discarded value, and
// valid JSON of another kind, such as a list, is refused as well, so callers can use find on the
// result without checking again. The error is written only on failure.
std::optional<Json> ParseObject(const std::string& body, std::string& error) {
  Json json = engine::json::Parse(body);
  if (json.is_discarded() || !json.is_object()) {
    error = "the answer is not a JSON object";
    return std::nullopt;
  }
  return json;
}

// A string member, or nothing when it is absent or of another type.
std::optional<std::string> StringAt(const Json& object, const char* name) {
  auto found = object.find(name);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// The claims of a JSON web token: the middle of its three dot-separated parts.
std::optional<Json> TokenClaims(const std::string& token) {
  // For "aa.bbb.cc" the dots are at 2 and 6, so the payload is the 3 characters from index 3,
  // "bbb".
  std::size_t first = token.find('.');
  // When there is no first dot, npos is carried over instead of searching on, because npos + 1
  // would wrap to 0 and start again at the beginning.
  std::size_t second = first == std::string::npos ? first : token.find('.', first + 1);
  if (second == std::string::npos) return std::nullopt;
  std::optional<std::string> payload = Base64UrlDecode(std::string_view(token).substr(first + 1, second - first - 1));
  if (!payload) return std::nullopt;
  Json claims = engine::json::Parse(*payload);
  if (claims.is_discarded() || !claims.is_object()) return std::nullopt;
  return claims;
}

}  // namespace

std::string AuthenticateDeviceBody(const std::string& deviceId) { return engine::json::Dump(Json{{"id", deviceId}}); }

std::optional<Session> ParseSession(const std::string& body, std::string& error) {
  std::optional<Json> json = ParseObject(body, error);
  if (!json) return std::nullopt;
  Session session;
  std::optional<std::string> token = StringAt(*json, "token");
  // Each step runs only if the one before gave a value, so a missing token, undecodable claims and
  // a missing uid all end in the single check below.
  std::optional<Json> claims = token ? TokenClaims(*token) : std::nullopt;
  std::optional<std::string> userId = claims ? StringAt(*claims, "uid") : std::nullopt;
  // An empty user id is refused like a missing one. Past this check both token and claims are
  // known to hold values, which the dereferences below rely on.
  if (!userId || userId->empty()) {
    error = "the answer holds no session token with a user id";
    return std::nullopt;
  }
  session.token = *token;
  session.userId = *userId;
  auto created = json->find("created");
  // Stays false unless the member is present, is a boolean and is true; an odd value here does not
  // fail the whole session.
  session.created = created != json->end() && created->is_boolean() && created->get<bool>();
  auto issuedAt = claims->find("iat");
  std::int64_t issued = 0;
  // The claim is optional: if it is absent, not an integer or not accepted by ToInteger, issuedAt
  // stays unset, which callers can tell apart from a time of 0.
  if (issuedAt != claims->end() && issuedAt->is_number_integer() && engine::json::ToInteger(*issuedAt, issued)) {
    session.issuedAt = issued;
  }
  return session;
}

std::optional<Account> ParseAccount(const std::string& body, std::string& error) {
  std::optional<Json> json = ParseObject(body, error);
  if (!json) return std::nullopt;
  auto user = json->find("user");
  std::optional<std::string> userId =
      user != json->end() && user->is_object() ? StringAt(*user, "id") : std::optional<std::string>();
  // A user id can only have come from a user object that exists, so past this check it is valid to
  // read the display name through the same iterator.
  if (!userId) {
    error = "the answer holds no user id";
    return std::nullopt;
  }
  // The API leaves out a display name that was never set.
  return Account{*userId, StringAt(*user, "display_name").value_or("")};
}

std::string UpdateAccountBody(const std::string& displayName) { return engine::json::Dump(Json{{"display_name", displayName}}); }

std::string ReadObjectsBody(const ObjectId& id, const std::string& userId) {
  Json objectId = {{"collection", id.collection}, {"key", id.key}};
  // An empty user id is left out of the request altogether, not sent as an empty string.
  if (!userId.empty()) objectId["user_id"] = userId;
  return engine::json::Dump(Json{{"object_ids", Json::array({objectId})}});
}

// Keeps two outcomes apart: an empty optional means the answer could not be understood, while a
// result with status Missing means it was understood and the object is not there.
std::optional<ReadResult> ParseReadObjects(const std::string& body, const ObjectId& id, std::string& error) {
  std::optional<Json> json = ParseObject(body, error);
  if (!json) return std::nullopt;
  ReadResult result;
  result.status = ReadStatus::Missing;
  // No objects at all is how the API answers a read of an object that does not exist.
  auto objects = json->find("objects");
  if (objects == json->end()) return result;
  if (!objects->is_array()) {
    error = "the answer's objects are not a list";
    return std::nullopt;
  }
  for (const Json& object : *objects) {
    // StringAt gives an empty optional for an absent member, and that never equals a string, so an
    // entry without a collection or key is skipped like one that belongs to another object.
    if (!object.is_object() || StringAt(object, "collection") != id.collection || StringAt(object, "key") != id.key) {
      continue;
    }
    std::optional<std::string> value = StringAt(object, "value");
    std::optional<std::string> version = StringAt(object, "version");
    // A matching entry that lacks either part is an error and not Missing. Reported as Missing, it
    // would make StorageHandler treat the object as absent for its next write.
    if (!value || !version) {
      error = "the object has no value or version";
      return std::nullopt;
    }
    result.status = ReadStatus::Found;
    result.object = StoredObject{*value, *version};
    return result;
  }
  return result;
}

std::string WriteObjectsBody(const ObjectWrite& write) {
  Json object = {{"collection", write.id.collection},
                 {"key", write.id.key},
                 {"value", write.value},
                 {"permission_read", PERMISSION_OWNER},
                 {"permission_write", PERMISSION_OWNER}};
  // An empty version is left out, so the request then states no expected version.
  if (!write.version.empty()) object["version"] = write.version;
  return engine::json::Dump(Json{{"objects", Json::array({object})}});
}

std::optional<std::string> ParseWriteAcks(const std::string& body, std::string& error) {
  std::optional<Json> json = ParseObject(body, error);
  if (!json) return std::nullopt;
  auto acks = json->find("acks");
  // The order matters: the element is looked at only once the list is known to exist and to be
  // non-empty. Only the first acknowledgement is read, which fits the single object
  // WriteObjectsBody puts in a request.
  if (acks == json->end() || !acks->is_array() || acks->empty() || !(*acks)[0].is_object()) {
    error = "the answer holds no acknowledgement";
    return std::nullopt;
  }
  std::optional<std::string> version = StringAt((*acks)[0], "version");
  if (!version) error = "the acknowledgement has no version";
  return version;
}

// Needs both a matching status and the word "version" in the text, in lower case. A 409 with an
// empty body and no transfer error gives "HTTP 409" and so does not count as a conflict.
bool IsVersionConflict(const HttpResponse& response) {
  if (response.responseCode != 400 && response.responseCode != 409) return false;
  return ErrorText(response).find("version") != std::string::npos;
}

// Tries the body's message member, then its error member, then the transfer's error, and last the
// bare status code, as in "HTTP 503". A body that is not a JSON object is normal here, so its
// parse error is dropped.
std::string ErrorText(const HttpResponse& response) {
  std::string ignored;
  if (std::optional<Json> json = ParseObject(response.body, ignored)) {
    if (std::optional<std::string> message = StringAt(*json, "message")) return *message;
    if (std::optional<std::string> message = StringAt(*json, "error")) return *message;
  }
  return response.error.empty() ? "HTTP " + std::to_string(response.responseCode) : response.error;
}

std::string ForLog(std::string text, const std::vector<std::string>& secrets) {
  constexpr std::size_t kMaxLoggedChars = 200;
  const std::string kHidden = "[hidden]";
  std::vector<std::string> forms;
  for (const std::string& secret : secrets) {
    // An empty form would be found at every position, and since each replacement lengthens the
    // text, the loop below would never end.
    if (secret.empty()) continue;
    forms.push_back(Base64Encode(secret + ":"));
    forms.push_back(Base64Encode(secret));
    forms.push_back(secret);
  }
  // The longest forms first, so a form inside another one never leaves the rest of that behind.
  std::sort(forms.begin(), forms.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& form : forms) {
    // The search goes on behind the inserted marker. Starting again at the same place would loop
    // forever for a form that is itself part of "[hidden]".
    for (std::size_t at = text.find(form); at != std::string::npos; at = text.find(form, at + kHidden.size())) {
      text.replace(at, form.size(), kHidden);
    }
  }
  // Shortening comes last: a secret cut in half beforehand would no longer match its form, and its
  // first half would stay in the text.
  return engine::json::ExcerptText(text, kMaxLoggedChars);
}

}  // namespace platform::nakama
