#pragma once

#include <string>

#include "platform/backend/Backend.h"
#include "platform/backend/LocalStore.h"

namespace platform {

// The embedded backend, used when no server is set: one SQLite file (STORE_FILE) in the persistent
// data folder, opened by the first authentication of a connection and closed when it stops.
//
// A fresh store is seeded with the server-owned objects packaged under content/server/: the file
// "<collection>/<key>.json" becomes the object (collection, key), written only when it is missing.
// The server clock is the device clock.
class LocalBackend final : public Backend {
 public:
  static constexpr const char* STORE_FILE = "backend.sqlite3";

  explicit LocalBackend(BackendClock clock = BackendClock::System());
  ~LocalBackend() override;

  void ReadAccount(AccountCompletion done) override;
  void UpdateDisplayName(const std::string& displayName, DoneCompletion done) override;
  void ReadObject(const ObjectId& id, ReadCompletion done) override;
  void WriteObject(const ObjectWrite& write, WriteCompletion done) override;

 protected:
  void Authenticate(const std::string& deviceId, AuthCompletion done) override;
  void DropSession() override;

 private:
  bool HasSession(const std::string& call) const;
  std::string OwnerId(ObjectOwner owner) const;
  void SeedServerObjects();

  LocalStore _store;
  // The logged-in account; empty while there is no session.
  std::string _userId;
};

}  // namespace platform
