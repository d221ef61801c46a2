#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/Backend.h"

namespace testing_support {

// A backend held in memory for the hub and login tests: it answers at the next frame like the real
// ones, follows the storage version rules, keeps a log of the storage calls, and fails what the
// test asks it to fail. Its steady clock is engine time, so a retry comes after the frames stepped.
class MemoryBackend final : public platform::Backend {
 public:
  MemoryBackend();

  // The server clock in Unix seconds; a test moves it.
  std::int64_t serverTime = 1700000000;

  // "read c/k" and "write c/k" in the order the calls were made.
  std::vector<std::string> calls;
  // Stored objects by "collection/key" (server-owned ones too).
  std::map<std::string, platform::StoredObject> objects;
  // Objects whose reads fail, or whose writes fail, by "collection/key".
  std::set<std::string> failReads;
  std::set<std::string> failWrites;

  // Authentication, decided when an attempt starts: ok or failed; whether it creates the account.
  bool authenticationSucceeds = true;
  bool accountIsNew = true;
  int authentications = 0;

  platform::Account account{"user-1", ""};
  bool accountReadFails = false;
  bool displayNameUpdateFails = false;
  std::vector<std::string> displayNameUpdates;

  // Puts an object in the store as if an earlier run had written it.
  void Store(const std::string& collection, const std::string& key, std::string value);
  // The stored text, or "" when there is none.
  std::string Stored(const std::string& collection, const std::string& key) const;
  // How many calls of the log equal `call`.
  int Count(const std::string& call) const;

  void ReadAccount(platform::AccountCompletion done) override;
  void UpdateDisplayName(const std::string& displayName, platform::DoneCompletion done) override;
  void ReadObject(const platform::ObjectId& id, platform::ReadCompletion done) override;
  void WriteObject(const platform::ObjectWrite& write, platform::WriteCompletion done) override;

 protected:
  void Authenticate(const std::string& deviceId, AuthCompletion done) override;
  void DropSession() override {}

 private:
  int _nextVersion = 1;
};

}  // namespace testing_support
