#pragma once

#include <functional>
#include <string>

namespace platform {

// Who owns a storage object: the logged-in player, or the server itself (no user id).
enum class ObjectOwner { Player, Server };

// One storage object, named by collection and key under its owner.
struct ObjectId {
  std::string collection;
  std::string key;
  ObjectOwner owner = ObjectOwner::Player;
};

// A stored copy: the value text and the version the backend gave it.
struct StoredObject {
  std::string value;
  std::string version;
};

// A read tells the three outcomes apart: a failed read is never "missing".
enum class ReadStatus { Found, Missing, Failed };

struct ReadResult {
  ReadStatus status = ReadStatus::Failed;
  StoredObject object;  // set when Found
};

// Version rules of a write: an empty version writes unconditionally; "*" writes only when the
// object does not exist yet; any other version writes only when it equals the stored one.
struct ObjectWrite {
  ObjectId id;
  std::string value;
  std::string version;
};

// The version that asks "write only if absent".
inline constexpr const char* VERSION_ABSENT = "*";

enum class WriteStatus { Written, Conflict, Failed };

struct WriteResult {
  WriteStatus status = WriteStatus::Failed;
  // Written: the object's new version.
  std::string version;
  // Conflict: the copy the backend holds now (Found, or Missing when the version named an object
  // that no longer exists; Failed when the copy could not be fetched).
  ReadResult stored;
};

struct Account {
  std::string userId;
  std::string displayName;
};

struct AccountResult {
  bool ok = false;
  Account account;
};

using ReadCompletion = std::function<void(const ReadResult&)>;
using WriteCompletion = std::function<void(const WriteResult&)>;
using AccountCompletion = std::function<void(const AccountResult&)>;
using DoneCompletion = std::function<void(bool ok)>;

}  // namespace platform
