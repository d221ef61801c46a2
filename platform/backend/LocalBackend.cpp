#include "platform/backend/LocalBackend.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Dispatcher.h"

namespace platform {
namespace {

// Hands `result` to `done` at the start of the next frame, unless the backend is gone by then.
template <class Completion, class Result>
void Deliver(std::weak_ptr<char> lifetime, Completion done, Result result) {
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
    std::filesystem::path path = std::filesystem::path(engine::Application::persistentDataPath()) / STORE_FILE;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    if (_store.Open(path.string())) SeedServerObjects();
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
  if (write.id.owner == ObjectOwner::Server) {
    engine::Debug::LogError("Backend: " + call + " failed: server-owned objects are written by the server only");
  } else if (HasSession(call)) {
    result = _store.Write(write.id.collection, write.id.key, _userId, write.value, write.version);
  }
  Deliver(lifetime(), std::move(done), result);
}

void LocalBackend::SeedServerObjects() {
  std::filesystem::path root = std::filesystem::path(engine::Application::contentPath()) / "server";
  std::error_code error;
  for (const auto& folder : std::filesystem::directory_iterator(root, error)) {
    if (!folder.is_directory()) continue;
    for (const auto& file : std::filesystem::directory_iterator(folder.path(), error)) {
      if (file.path().extension() != ".json") continue;
      std::ifstream in(file.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      nlohmann::ordered_json value = nlohmann::ordered_json::parse(text.str(), nullptr, false);
      if (!in || value.is_discarded()) {
        engine::Debug::LogError("Backend: the server object " + file.path().string() + " is not valid JSON");
        continue;
      }
      std::string collection = folder.path().filename().string();
      std::string key = file.path().stem().string();
      WriteResult seeded = _store.Write(collection, key, LocalStore::SERVER_OWNER, value.dump(), VERSION_ABSENT);
      if (seeded.status == WriteStatus::Written) engine::Debug::Log("Backend: seeded " + collection + "/" + key);
    }
  }
}

}  // namespace platform
