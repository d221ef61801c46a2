#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "game/data/BaseSaveData.h"
#include "game/data/SaveRecordJson.h"
#include "game/data/WriteBackoff.h"
#include "platform/backend/StorageHandler.h"

namespace brelmoss {

// Holder of one live save record, its dirty and loaded flags and its storage handler. Every subsystem
// reads and changes State in place and then calls SetDirty; only the save loop calls Save.
//
// A read that failed leaves the record not loaded, and ReadFailed tells the waiting caller to read
// again; a missing object counts as loaded with the record's current values. A stored copy that does
// not parse also counts as loaded, but makes the record unreadable for the rest of the run: Save then
// writes nothing, so that copy is never overwritten by values that did not come from it.
//
// The wrapper is the record's holder: the record's own operations that mark it dirty (the island
// records') reach SetDirty through BaseSaveData::MarkDirty.
template <class T>
requires std::derived_from<T, BaseSaveData>
class SaveDataWrapper {
 public:
  T State;

  // Registers the wrapper as the handler's merge action, so a stored copy that wins over a write
  // goes to the record. Completions that arrive after the wrapper is gone are dropped.
  explicit SaveDataWrapper(platform::StorageHandler& storage, T state = T{})
      : State(std::move(state)), _storage(storage) {
    State.SetDirtyAction([this] { SetDirty(); });
    _storage.SetMergeAction([this, alive = Alive()](const std::string& storedText) {
      if (!alive.expired()) OnLoad(storedText);
    });
  }
  SaveDataWrapper(const SaveDataWrapper&) = delete;
  SaveDataWrapper& operator=(const SaveDataWrapper&) = delete;

  bool IsDirty() const { return _isDirty; }
  // The last read has completed with the stored object, or with none.
  bool IsLoaded() const { return _isLoaded; }
  // The last read did not complete; the record is not loaded.
  bool ReadFailed() const { return _readFailed; }
  // A stored copy did not parse; the record is never written while the game runs.
  bool IsUnreadable() const { return !_loadError.empty(); }
  // Why the stored copy did not parse; empty while the record is readable.
  const std::string& LoadError() const { return _loadError; }
  // The backend's copy has been seen: a read found it or found that there is none, or SetNothingStored
  // said so. Until then a write could replace a stored copy the record never took over.
  bool IsSynced() const { return _isSynced; }
  // The record belongs to an account created by this login, so nothing is stored yet.
  void SetNothingStored() { _isSynced = true; }
  // A write has been handed to the handler and its outcome has not come back.
  bool IsWriting() const { return _writesInFlight > 0; }

  void SetDirty() { _isDirty = true; }

  // Runs after a write that failed for any reason but a conflict, with the seconds until MayWrite
  // allows the next one; the owner may mark the record dirty again there, so that a later save loop
  // writes it.
  void SetWriteFailedAction(std::function<void(double retryInSeconds)> action) { _writeFailed = std::move(action); }
  // False while the last write failed not long ago (WriteBackoff); the save loop leaves the record
  // dirty until then, so the write that goes carries its newest values.
  bool MayWrite() const { return _backoff.MayWrite(engine::Time::unscaledTimeAsDouble()); }

  // Asks the handler for the stored object; IsLoaded stays false until the read completes.
  void Load() { Read(false); }
  // As Load, except that a stored copy arriving while the record is dirty or being written is not
  // taken: the live record holds changes newer than that copy. The read still counts as loaded.
  void LoadKeepingChanges() { Read(true); }

  // Hands the save-record JSON to the handler and clears IsDirty at once, without waiting for the
  // write. Returns false, writing nothing, when the record is unreadable.
  bool Save() {
    _isDirty = false;
    if (IsUnreadable()) return false;
    // A conflict needs nothing here: the merge action has taken the stored copy, and the refused
    // change is written again only if the record becomes dirty again.
    ++_writesInFlight;
    _storage.Save(ToSaveRecordJson(State), [this, alive = Alive()](platform::StorageHandler::SaveStatus status) {
      if (alive.expired()) return;
      --_writesInFlight;
      if (status != platform::StorageHandler::SaveStatus::Failed) {
        _backoff.Succeeded();
        return;
      }
      double retryIn = _backoff.Failed(engine::Time::unscaledTimeAsDouble());
      if (_writeFailed) _writeFailed(retryIn);
    });
    return true;
  }

 private:
  std::weak_ptr<char> Alive() const { return _alive; }

  void Read(bool keepChanges) {
    _isLoaded = false;
    _readFailed = false;
    _storage.Read([this, keepChanges, alive = Alive()](platform::ReadStatus status, const std::string& text) {
      if (alive.expired()) return;
      if (status == platform::ReadStatus::Failed) {
        _readFailed = true;
        return;
      }
      _isSynced = true;
      if (keepChanges && (_isDirty || IsWriting())) {
        _isLoaded = true;
      } else {
        OnLoad(text);
      }
    });
  }

  // The merge action: every stored text the handler delivers comes here.
  void OnLoad(const std::string& payload) {
    if (payload.empty()) {
      State.SetDefault();
    } else {
      std::string error;
      if (!State.OnLoad(payload, &error)) _loadError = error.empty() ? "unreadable" : error;
    }
    _isLoaded = true;
  }

  platform::StorageHandler& _storage;
  bool _isDirty = false;
  bool _isLoaded = false;
  bool _readFailed = false;
  bool _isSynced = false;
  int _writesInFlight = 0;
  std::string _loadError;
  std::function<void(double)> _writeFailed;
  WriteBackoff _backoff;
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace brelmoss
