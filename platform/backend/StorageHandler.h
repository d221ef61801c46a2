#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/backend/Backend.h"

namespace platform {

// Which storage object of the logged-in player a handler stands for: settings, not code.
struct StorageObjectSettings {
  std::string Collection;
  std::string Key;

  template <class V>
  void Visit(V& v) {
    v("Collection", Collection);
    v("Key", Key);
  }
};

// The handler of one save record's storage object. It remembers the object's version from every
// read and write and writes with it, so a write never replaces a copy it has not seen: before any
// copy was seen it writes only if the object is absent. When the backend refuses a write because
// the stored copy changed, the stored text goes to the merge action and the handler takes its
// version; saves queued behind the refused one were made before that merge and are dropped.
//
// Reads and saves run one at a time in call order, so a read never overtakes a write and each
// write carries the version left by the one before. A save asked for while another save still
// waits its turn replaces that one's text (both hear the outcome of the write that is sent).
// Every completion arrives on the main thread at the start of a later frame. The backend must
// outlive the handler; completions that arrive after the handler is gone are dropped.
class StorageHandler {
 public:
  enum class SaveStatus { Saved, Conflict, Failed };

  // `text` is the stored value when Found, else empty.
  using ReadDone = std::function<void(ReadStatus status, const std::string& text)>;
  using SaveDone = std::function<void(SaveStatus status)>;
  using MergeAction = std::function<void(const std::string& storedText)>;

  StorageHandler(Backend& backend, StorageObjectSettings settings);
  ~StorageHandler();
  StorageHandler(StorageHandler&&) noexcept;
  StorageHandler& operator=(StorageHandler&&) noexcept;

  const StorageObjectSettings& settings() const;
  // The version the next write sends: "*" until a copy or its absence was seen.
  const std::string& version() const;

  // Receives the stored copy that made a write fail on its version.
  void SetMergeAction(MergeAction merge);

  void Read(ReadDone done);
  // Conflict: the merge action has run before `done`. Failed: nothing was written (the change
  // should be saved again).
  void Save(std::string text, SaveDone done = {});

 private:
  struct Core;
  std::shared_ptr<Core> _core;
};

}  // namespace platform
