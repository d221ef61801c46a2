/*
 * Answers the backend calls from maps and switches in memory. Each call records itself where a
 * test counts it, decides its result at once from the current switches, and posts the completion
 * to the dispatcher, so a caller sees the answer in a later dispatch as it would with a network.
 * Writes check the version first and then go through Store, which also serves tests that plant
 * objects directly.
 */
#include "tests/game/data/MemoryBackend.h"

#include <algorithm>

#include "engine/core/Dispatcher.h"
#include "engine/core/Time.h"

namespace testing_support {
namespace {

std::string Name(const platform::ObjectId& id) { return id.collection + "/" + id.key; }

template <class Completion, class Result>
void Later(std::weak_ptr<char> alive, Completion done, Result result) {
  // The result is captured by value, so switches changed after the call do not alter it. An empty
  // completion, or one whose lifetime token has expired, is dropped.
  engine::Dispatcher::Post([alive, done = std::move(done), result = std::move(result)] {
    if (done && !alive.expired()) done(result);
  });
}

}  // namespace

// The base is constructed before serverTime is initialized, so this clock may only be read after
// construction. It looks at the member on each call, which lets a test move the time.
MemoryBackend::MemoryBackend()
    : Backend(platform::BackendClock{[this] { return serverTime; },
                                     [] { return engine::Time::timeAsDouble(); }}) {}

void MemoryBackend::Store(const std::string& collection, const std::string& key, std::string value) {
  // The counter never goes back, so even storing the same text, or storing again after an erase,
  // gives a new version.
  objects[collection + "/" + key] = {std::move(value), "v" + std::to_string(_nextVersion++)};
}

std::string MemoryBackend::Stored(const std::string& collection, const std::string& key) const {
  auto found = objects.find(collection + "/" + key);
  return found == objects.end() ? "" : found->second.value;
}

int MemoryBackend::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void MemoryBackend::Authenticate(const std::string&, AuthCompletion done) {
  ++authentications;
  AuthOutcome outcome;
  outcome.ok = authenticationSucceeds;
  // A failed attempt never reports a created account, whatever accountIsNew says.
  outcome.created = authenticationSucceeds && accountIsNew;
  Later(lifetime(), std::move(done), outcome);
}

void MemoryBackend::ReadAccount(platform::AccountCompletion done) {
  platform::AccountResult result;
  result.ok = !accountReadFails;
  if (result.ok) result.account = account;
  Later(lifetime(), std::move(done), result);
}

void MemoryBackend::UpdateDisplayName(const std::string& displayName, platform::DoneCompletion done) {
  // Recorded before the outcome, so refused names are counted too.
  displayNameUpdates.push_back(displayName);
  bool ok = !displayNameUpdateFails;
  if (ok) account.displayName = displayName;
  Later(lifetime(), std::move(done), ok);
}

void MemoryBackend::ReadObject(const platform::ObjectId& id, platform::ReadCompletion done) {
  std::string name = Name(id);
  calls.push_back("read " + name);
  platform::ReadResult result;
  // Checked before the lookup, so a stored object can still fail to read.
  if (failReads.contains(name)) {
    result.status = platform::ReadStatus::Failed;
  } else if (auto found = objects.find(name); found != objects.end()) {
    result.status = platform::ReadStatus::Found;
    result.object = found->second;
  } else {
    result.status = platform::ReadStatus::Missing;
  }
  Later(lifetime(), std::move(done), result);
}

void MemoryBackend::WriteObject(const platform::ObjectWrite& write, platform::WriteCompletion done) {
  std::string name = Name(write.id);
  calls.push_back("write " + name);
  platform::WriteResult result;
  auto found = objects.find(name);
  bool exists = found != objects.end();
  // An empty version writes unconditionally, VERSION_ABSENT needs that no object exists, and any
  // other must equal the stored one: writing with "v3" over "v5" is a conflict.
  bool versionOk =
      write.version.empty() ||
      (write.version == platform::VERSION_ABSENT ? !exists : exists && found->second.version == write.version);
  if (failWrites.contains(name)) {
    result.status = platform::WriteStatus::Failed;
  } else if (!versionOk) {
    result.status = platform::WriteStatus::Conflict;
    // A conflict hands back the stored copy, so the caller can take it without another read.
    result.stored.status = exists ? platform::ReadStatus::Found : platform::ReadStatus::Missing;
    if (exists) result.stored.object = found->second;
  } else {
    Store(write.id.collection, write.id.key, write.value);
    result.status = platform::WriteStatus::Written;
    result.version = objects[name].version;
  }
  Later(lifetime(), std::move(done), result);
}

}  // namespace testing_support
