/*
 * Answers backend calls from a local SQLite store: the work is done inside the call, and the
 * result goes to the completion through the dispatcher. Authenticate opens and seeds the store if
 * it is closed and sets _userId, which account and object calls need. DropSession clears that id
 * and closes the store, so the next authentication opens it again.
 */
#include "platform/backend/LocalBackend.h"


#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Dispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"

namespace platform {
namespace {

// Hands `result` to `done` at the start of the next frame, unless the backend is gone by then.
template <class Completion, class Result>
void Deliver(std::weak_ptr<char> lifetime, Completion done, Result result) {
  // The task holds only a weak reference, so it does not keep the backend alive, and a completion
  // that is still queued when the backend goes is dropped.
  engine::Dispatcher::Post([lifetime, done = std::move(done), result = std::move(result)] {
    if (done && !lifetime.expired()) done(result);
  });
}

std::string ObjectName(const ObjectId& id) { return id.collection + "/" + id.key; }

}  // namespace

LocalBackend::LocalBackend(BackendClock clock) : Backend(clock), _store(clock.unixSeconds) {}

LocalBackend::~LocalBackend() = default;

void LocalBackend::Authenticate(const std::string& deviceId, AuthCompletion done) {
  AuthOutcome outcome;
  if (!_store.isOpen()) {
    const std::string& folder = engine::Application::persistentDataPath();
    // The folder comes first because SQLite creates a missing database file but not the folders
    // above it. If either step fails the store stays closed, and the login below returns nothing.
    if (engine::Files::CreateFolders(folder) && _store.Open(engine::Files::Join(folder, STORE_FILE))) {
      SeedServerObjects();
    }
  }
  if (std::optional<LocalStore::Login> login = _store.Authenticate(deviceId)) {
    _userId = login->userId;
    outcome.ok = true;
    outcome.created = login->created;
  }
  Deliver(lifetime(), std::move(done), outcome);
}

void LocalBackend::DropSession() {
  _userId.clear();
  _store.Close();
}

bool LocalBackend::HasSession(const std::string& call) const {
  if (!_userId.empty()) return true;
  engine::Debug::LogError("Backend: " + call + " failed: not authenticated");
  return false;
}

std::string LocalBackend::OwnerId(ObjectOwner owner) const {
  // For a player's object this is the logged-in account, so callers check HasSession first;
  // without a session the id would be empty.
  return owner == ObjectOwner::Server ? LocalStore::SERVER_OWNER : _userId;
}

void LocalBackend::ReadAccount(AccountCompletion done) {
  AccountResult result;
  if (HasSession("account read")) {
    if (std::optional<Account> account = _store.ReadAccount(_userId)) {
      result.ok = true;
      result.account = *account;
    }
  }
  Deliver(lifetime(), std::move(done), result);
}

void LocalBackend::UpdateDisplayName(const std::string& displayName, DoneCompletion done) {
  // The session check comes first, so the store is not asked to change an account with an empty
  // id.
  bool ok = HasSession("display name update") && _store.UpdateDisplayName(_userId, displayName);
  Deliver(lifetime(), std::move(done), ok);
}

void LocalBackend::ReadObject(const ObjectId& id, ReadCompletion done) {
  ReadResult result;
  if (HasSession("read of " + ObjectName(id))) result = _store.Read(id.collection, id.key, OwnerId(id.owner));
  Deliver(lifetime(), std::move(done), result);
}

void LocalBackend::WriteObject(const ObjectWrite& write, WriteCompletion done) {
  WriteResult result;
  std::string call = "write of " + ObjectName(write.id);
  // Tested before the session, so such a write is refused whether or not a player is logged in.
  // Past this branch the owner is the player, which is why _userId can be passed directly.
  if (write.id.owner == ObjectOwner::Server) {
    engine::Debug::LogError("Backend: " + call + " failed: server-owned objects are written by the server only");
  } else if (HasSession(call)) {
    result = _store.Write(write.id.collection, write.id.key, _userId, write.value, write.version);
  }
  Deliver(lifetime(), std::move(done), result);
}

// Runs after each successful open, not just for a new store, so an object added to the packaged
// content also reaches a store that already exists.
void LocalBackend::SeedServerObjects() {
  std::string root = engine::Files::Join(engine::Application::contentPath(), "server");
  for (const std::string& collection : engine::Files::List(root)) {
    std::string folder = engine::Files::Join(root, collection);
    for (const std::string& file : engine::Files::List(folder)) {
      if (!file.ends_with(".json")) continue;
      std::string path = engine::Files::Join(folder, file);
      std::optional<std::string> text = engine::Files::ReadText(path);
      engine::json::Json value = engine::json::Parse(text.value_or(""));
      if (value.is_discarded()) {
        engine::Debug::LogError("Backend: the server object " + path + " is not valid JSON");
        continue;
      }
      // Cuts the five characters of ".json": "shop.json" has 9, so the key is the first 4, "shop".
      std::string key = file.substr(0, file.size() - 5);
      // VERSION_ABSENT makes the store refuse an object it already has. That conflict is the
      // normal answer on later opens, so it is not logged and the stored value stays. The stored
      // text is the dumped JSON, so the version follows from that and not from the bytes of the
      // file.
      WriteResult seeded = _store.Write(collection, key, LocalStore::SERVER_OWNER, engine::json::Dump(value), VERSION_ABSENT);
      if (seeded.status == WriteStatus::Written) engine::Debug::Log("Backend: seeded " + collection + "/" + key);
    }
  }
}

}  // namespace platform
