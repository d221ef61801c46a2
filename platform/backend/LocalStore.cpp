/*
 * Runs account and storage queries over one SQLite connection, with statements that are prepared
 * once in Open and reused. Each use binds the values, steps, takes any text out of the row and
 * then resets. Authenticate and Write look something up before they change it, so both hold a
 * transaction from _begin until _commit or Rollback. Errors are reported through Fail before any
 * rollback or close, because it reads the connection's latest message.
 */
#include "platform/backend/LocalStore.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "platform/backend/Uuid.h"

namespace platform {
namespace {

// The UNIQUE device id allows one account per device. The three-part key of storage lets the same
// collection and key exist once per owner, and the upsert in Prepare names exactly these columns
// as its conflict target.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS accounts (
  user_id TEXT PRIMARY KEY,
  device_id TEXT NOT NULL UNIQUE,
  display_name TEXT NOT NULL DEFAULT '',
  create_time INTEGER NOT NULL,
  update_time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS storage (
  collection TEXT NOT NULL,
  key TEXT NOT NULL,
  user_id TEXT NOT NULL,
  value TEXT NOT NULL,
  version TEXT NOT NULL,
  create_time INTEGER NOT NULL,
  update_time INTEGER NOT NULL,
  PRIMARY KEY (collection, key, user_id)
);
)";

// 64-bit FNV-1a of the value as 16 hexadecimal digits: the same value always has the same version.
std::string VersionOf(const std::string& value) {
  // An empty value keeps this starting number and gets the version "cbf29ce484222325". Bytes are
  // taken as unsigned so that those from 0x80 up are not sign-extended, and the product wraps at
  // 64 bits, as the hash requires.
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : value) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  // Sixteen digits and the terminating null; small hashes are padded with zeros to the full width.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string ObjectName(const std::string& collection, const std::string& key) { return collection + "/" + key; }

}  // namespace

LocalStore::LocalStore(std::function<std::int64_t()> unixSeconds) : _unixSeconds(std::move(unixSeconds)) {}

bool LocalStore::Open(const std::string& path) {
  // Lets an open store be opened again: statements belong to the old connection and must go before
  // it is replaced.
  Close();
  // Set before the first step that can fail, since Fail puts the path in its message.
  _path = path;
  if (!_db.Open(path)) return Fail("open");
  // WAL with full syncs: a committed change survives a crash of the app and of the device.
  if (_db.QueryText("PRAGMA journal_mode=WAL") != "wal" || !_db.Execute("PRAGMA synchronous=FULL") ||
      !_db.Execute("PRAGMA busy_timeout=2000") || !_db.Execute(std::string("BEGIN;") + SCHEMA + "COMMIT;") ||
      !Prepare()) {
    // Any failed step of the setup ends here. When SQLite cannot switch the journal mode it
    // answers with the mode still in use, which is why the answer is compared with "wal". Prepare
    // comes last because its statements name tables that the schema creates.
    Fail("open");
    Close();
    return false;
  }
  return true;
}

void LocalStore::Close() {
  // Assigning an empty statement releases the prepared one. A statement added to the class has to
  // be released here as well, ahead of the connection.
  _begin = {};
  _commit = {};
  _rollback = {};
  _findDevice = {};
  _insertAccount = {};
  _selectAccount = {};
  _updateDisplayName = {};
  _selectObject = {};
  _upsertObject = {};
  _db.Close();
}

bool LocalStore::Prepare() {
  // IMMEDIATE takes the write lock at the start, so no other connection can write between the
  // lookup and the change that depends on it. The wait for a busy lock then also happens here,
  // before anything has been read.
  _begin = _db.Prepare("BEGIN IMMEDIATE");
  _commit = _db.Prepare("COMMIT");
  _rollback = _db.Prepare("ROLLBACK");
  _findDevice = _db.Prepare("SELECT user_id FROM accounts WHERE device_id = ?1");
  // ?3 is used twice, so a new account has equal create and update times.
  _insertAccount = _db.Prepare(
      "INSERT INTO accounts (user_id, device_id, display_name, create_time, update_time) VALUES (?1, ?2, '', ?3, ?3)");
  _selectAccount = _db.Prepare("SELECT display_name FROM accounts WHERE user_id = ?1");
  _updateDisplayName = _db.Prepare("UPDATE accounts SET display_name = ?2, update_time = ?3 WHERE user_id = ?1");
  _selectObject = _db.Prepare("SELECT value, version FROM storage WHERE collection = ?1 AND key = ?2 AND user_id = ?3");
  // create_time is not in the update list, so an overwritten object keeps the time of its first
  // write.
  _upsertObject = _db.Prepare(
      "INSERT INTO storage (collection, key, user_id, value, version, create_time, update_time) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6) "
      "ON CONFLICT (collection, key, user_id) DO UPDATE SET "
      "value = excluded.value, version = excluded.version, update_time = excluded.update_time");
  // A statement left out of this list could be invalid without Open noticing.
  for (const SqliteStatement* statement : {&_begin, &_commit, &_rollback, &_findDevice, &_insertAccount,
                                           &_selectAccount, &_updateDisplayName, &_selectObject, &_upsertObject}) {
    if (!statement->valid()) return false;
  }
  return true;
}

// Returns false so that a caller can log and fail in one expression.
bool LocalStore::Fail(const std::string& what) {
  engine::Debug::LogError("Backend: local store " + _path + ": " + what + " failed: " + _db.ErrorMessage());
  return false;
}

void LocalStore::Rollback() {
  // The result is ignored: after some errors SQLite has already rolled back by itself, and then
  // there is no transaction left to end.
  _rollback.Next();
  _rollback.Reset();
}

std::optional<LocalStore::Login> LocalStore::Authenticate(const std::string& deviceId) {
  if (!isOpen()) return std::nullopt;
  bool begun = _begin.Next() == SqliteStatement::Step::Done;
  _begin.Reset();
  // No transaction was started, so there is nothing to roll back.
  if (!begun) {
    Fail("authenticate");
    return std::nullopt;
  }
  Login login;
  _findDevice.Bind(1, deviceId);
  SqliteStatement::Step found = _findDevice.Next();
  // The text is taken before the reset, which ends the row's life.
  if (found == SqliteStatement::Step::Row) login.userId = _findDevice.Text(0);
  _findDevice.Reset();
  bool ok = found != SqliteStatement::Step::Error;
  // An empty user id means that no row was found. Lookup and insert share the transaction, so the
  // device cannot gain an account in between.
  if (ok && login.userId.empty()) {
    login.userId = GenerateUuid();
    login.created = true;
    _insertAccount.Bind(1, login.userId);
    _insertAccount.Bind(2, deviceId);
    _insertAccount.Bind(3, _unixSeconds());
    ok = _insertAccount.Next() == SqliteStatement::Step::Done;
    _insertAccount.Reset();
  }
  // The commit itself can fail, for example on a full disk. The login is then withheld, since its
  // new account would not exist.
  if (ok) {
    ok = _commit.Next() == SqliteStatement::Step::Done;
    _commit.Reset();
  }
  if (!ok) {
    Fail("authenticate");
    Rollback();
    return std::nullopt;
  }
  return login;
}

std::optional<Account> LocalStore::ReadAccount(const std::string& userId) {
  if (!isOpen()) return std::nullopt;
  _selectAccount.Bind(1, userId);
  SqliteStatement::Step step = _selectAccount.Next();
  std::optional<Account> account;
  if (step == SqliteStatement::Step::Row) account = Account{userId, _selectAccount.Text(0)};
  _selectAccount.Reset();
  if (step == SqliteStatement::Step::Error) Fail("account read");
  // The user id is the primary key, so there is at most one row, and Done on the first step means
  // that there is none.
  if (step == SqliteStatement::Step::Done) engine::Debug::LogError("Backend: local store has no account " + userId);
  return account;
}

bool LocalStore::UpdateDisplayName(const std::string& userId, const std::string& displayName) {
  if (!isOpen()) return false;
  // One statement is its own transaction.
  _updateDisplayName.Bind(1, userId);
  _updateDisplayName.Bind(2, displayName);
  _updateDisplayName.Bind(3, _unixSeconds());
  bool ok = _updateDisplayName.Next() == SqliteStatement::Step::Done;
  _updateDisplayName.Reset();
  return ok || Fail("display name update");
}

std::optional<StoredObject> LocalStore::FindObject(const std::string& collection, const std::string& key,
                                                   const std::string& ownerId, bool& failed) {
  _selectObject.Bind(1, collection);
  _selectObject.Bind(2, key);
  _selectObject.Bind(3, ownerId);
  SqliteStatement::Step step = _selectObject.Next();
  std::optional<StoredObject> object;
  if (step == SqliteStatement::Step::Row) object = StoredObject{_selectObject.Text(0), _selectObject.Text(1)};
  _selectObject.Reset();
  // An empty result alone could mean a missing object or an error; this flag tells them apart. The
  // caller does the logging and, in Write, the rollback.
  failed = step == SqliteStatement::Step::Error;
  return object;
}

ReadResult LocalStore::Read(const std::string& collection, const std::string& key, const std::string& ownerId) {
  ReadResult result;
  if (!isOpen()) return result;
  bool failed = false;
  std::optional<StoredObject> object = FindObject(collection, key, ownerId, failed);
  if (failed) {
    Fail("read of " + ObjectName(collection, key));
    return result;
  }
  result.status = object ? ReadStatus::Found : ReadStatus::Missing;
  if (object) result.object = *object;
  return result;
}

WriteResult LocalStore::Write(const std::string& collection, const std::string& key, const std::string& ownerId,
                              const std::string& value, const std::string& version) {
  WriteResult result;
  if (!isOpen()) return result;
  std::string what = "write of " + ObjectName(collection, key);
  bool begun = _begin.Next() == SqliteStatement::Step::Done;
  _begin.Reset();
  if (!begun) {
    Fail(what);
    return result;
  }
  bool failed = false;
  std::optional<StoredObject> stored = FindObject(collection, key, ownerId, failed);
  if (failed) {
    Fail(what);
    Rollback();
    return result;
  }
  // An empty version accepts any state, VERSION_ABSENT only a missing object, and another version
  // only an object that still has it. With "a1" stored, "a1" is accepted and "b2" is a conflict;
  // with nothing stored, "a1" is a conflict too.
  bool accepted = version.empty() || (version == VERSION_ABSENT ? !stored : stored && stored->version == version);
  if (!accepted) {
    Rollback();
    // A conflict is an ordinary answer and is not logged. The stored copy handed back is the one
    // the version was compared with.
    result.status = WriteStatus::Conflict;
    result.stored.status = stored ? ReadStatus::Found : ReadStatus::Missing;
    if (stored) result.stored.object = *stored;
    return result;
  }
  // Writing the same value again yields the same version, so a writer that still holds that
  // version is not refused.
  std::string newVersion = VersionOf(value);
  _upsertObject.Bind(1, collection);
  _upsertObject.Bind(2, key);
  _upsertObject.Bind(3, ownerId);
  _upsertObject.Bind(4, value);
  _upsertObject.Bind(5, newVersion);
  _upsertObject.Bind(6, _unixSeconds());
  bool ok = _upsertObject.Next() == SqliteStatement::Step::Done;
  _upsertObject.Reset();
  if (ok) {
    ok = _commit.Next() == SqliteStatement::Step::Done;
    _commit.Reset();
  }
  if (!ok) {
    Fail(what);
    Rollback();
    return result;
  }
  // Set only after the commit, so Written and the new version stand for a change that has taken
  // effect.
  result.status = WriteStatus::Written;
  result.version = newVersion;
  return result;
}

}  // namespace platform
