#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/backend/BackendTypes.h"
#include "platform/backend/SqliteDatabase.h"

namespace platform {

// The embedded backend's database: accounts by device id and storage objects keyed by collection,
// key and owner, with Nakama's version rules. Synchronous; LocalBackend delivers its answers later.
//
// One SQLite file in WAL mode with full syncs, every change in its own transaction: a change that
// returned has reached the disk, and a crash in the middle of one leaves the previous state. Every
// failure is logged and comes back as a failed result.
class LocalStore {
 public:
  // The owner id of server-owned objects.
  static constexpr const char* SERVER_OWNER = "00000000-0000-0000-0000-000000000000";

  struct Login {
    std::string userId;
    bool created = false;
  };

  // `unixSeconds` stamps the create and update times.
  explicit LocalStore(std::function<std::int64_t()> unixSeconds);

  // Opens the file, creating it and its tables when missing. False, with a logged error, when it
  // cannot be opened or is not a database.
  bool Open(const std::string& path);
  void Close();
  bool isOpen() const { return _db.isOpen(); }

  // The account of the device, created on its first login (user id made up, no display name).
  std::optional<Login> Authenticate(const std::string& deviceId);
  std::optional<Account> ReadAccount(const std::string& userId);
  bool UpdateDisplayName(const std::string& userId, const std::string& displayName);

  ReadResult Read(const std::string& collection, const std::string& key, const std::string& ownerId);
  // The new version is a hash of the value.
  WriteResult Write(const std::string& collection, const std::string& key, const std::string& ownerId,
                    const std::string& value, const std::string& version);

 private:
  bool Prepare();
  bool Fail(const std::string& what);
  void Rollback();
  std::optional<StoredObject> FindObject(const std::string& collection, const std::string& key,
                                         const std::string& ownerId, bool& failed);

  std::function<std::int64_t()> _unixSeconds;
  std::string _path;
  // Statements are finalized before the connection closes.
  SqliteDatabase _db;
  SqliteStatement _begin, _commit, _rollback;
  SqliteStatement _findDevice, _insertAccount, _selectAccount, _updateDisplayName;
  SqliteStatement _selectObject, _upsertObject;
};

}  // namespace platform
