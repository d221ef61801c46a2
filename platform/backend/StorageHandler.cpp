/*
 * Runs the reads and saves of one storage object through a queue, one backend call at a time, and
 * carries the object's version from each answer into the next write. Read and Save add an
 * operation and call RunNext, which starts the front one if none is running; its completion
 * updates the version, calls the callers' functions and calls RunNext again. A conflicting write
 * also empties the queue of saves and hands the stored text to the merge action.
 */
#include "platform/backend/StorageHandler.h"

#include <deque>
#include <vector>

#include "engine/core/Debug.h"

namespace platform {

// Lives in a shared pointer apart from the handler, so moving the handler leaves its address
// unchanged, and pending callbacks can hold a weak pointer that simply fails to lock once the
// handler is gone.
struct StorageHandler::Core : std::enable_shared_from_this<Core> {
  struct Operation {
    bool isRead = false;
    std::string text;
    ReadDone readDone;
    // Holds more than one entry when later saves were folded into this one while it waited.
    std::vector<SaveDone> saveDones;
  };

  Backend* backend;
  StorageObjectSettings settings;
  MergeAction merge;
  std::string version = VERSION_ABSENT;
  std::deque<Operation> queue;
  bool busy = false;

  ObjectId Id() const { return ObjectId{settings.Collection, settings.Key, ObjectOwner::Player}; }

  void RunNext() {
    if (busy || queue.empty()) return;
    busy = true;
    Operation operation = std::move(queue.front());
    queue.pop_front();
    std::weak_ptr<Core> self = weak_from_this();
    if (operation.isRead) {
      backend->ReadObject(Id(), [self, done = std::move(operation.readDone)](const ReadResult& result) {
        if (auto core = self.lock()) core->OnRead(result, done);
      });
    } else {
      // The version is taken when the write is sent, not when Save was called. If a first write
      // goes out with "*" and comes back with version "a", a save that waited meanwhile is sent
      // with "a".
      ObjectWrite write{Id(), operation.text, version};
      backend->WriteObject(write, [self, dones = std::move(operation.saveDones)](const WriteResult& result) {
        if (auto core = self.lock()) core->OnWritten(result, dones);
      });
    }
  }

  void OnRead(const ReadResult& result, const ReadDone& done) {
    // Cleared before the completion is called, so a Read or Save made inside it can start at once.
    // The RunNext at the end then finds the handler busy and does nothing.
    busy = false;
    if (result.status == ReadStatus::Found) version = result.object.version;
    // A failed read changes nothing: the last known version stays in use.
    if (result.status == ReadStatus::Missing) version = VERSION_ABSENT;
    if (done) done(result.status, result.status == ReadStatus::Found ? result.object.value : std::string());
    RunNext();
  }

  void OnWritten(const WriteResult& result, const std::vector<SaveDone>& dones) {
    busy = false;
    SaveStatus status = SaveStatus::Failed;
    std::vector<SaveDone> dropped;
    if (result.status == WriteStatus::Written) {
      version = result.version;
      status = SaveStatus::Saved;
    } else if (result.status == WriteStatus::Conflict && result.stored.status != ReadStatus::Failed) {
      // Reached only when the backend also learned what is stored now. If that lookup failed, the
      // save counts as Failed, and the version and the waiting saves stay as they are.
      status = SaveStatus::Conflict;
      // Taken out before the merge action runs, so a save which that action makes is not dropped
      // with the old ones. The version is also updated first, so such a save already carries the
      // new one.
      dropped = TakeQueuedSaves();
      bool found = result.stored.status == ReadStatus::Found;
      version = found ? result.stored.object.version : VERSION_ABSENT;
      engine::Debug::LogWarning("Backend: " + settings.Collection + "/" + settings.Key +
                                " changed on the server; taking the stored copy");
      // If the object was deleted on the server there is no text to merge, but the saves still end
      // in Conflict.
      if (found && merge) merge(result.stored.object.value);
    }
    for (const SaveDone& done : dones) {
      if (done) done(status);
    }
    // The dropped saves were never sent, yet their callers are told Conflict too, so no completion
    // is lost.
    for (const SaveDone& done : dropped) {
      if (done) done(status);
    }
    RunNext();
  }

  // The queued saves, taken out of the queue; the reads stay.
  std::vector<SaveDone> TakeQueuedSaves() {
    std::vector<SaveDone> taken;
    std::deque<Operation> kept;
    for (Operation& operation : queue) {
      if (operation.isRead) {
        kept.push_back(std::move(operation));
      } else {
        for (SaveDone& done : operation.saveDones) taken.push_back(std::move(done));
      }
    }
    queue = std::move(kept);
    return taken;
  }
};

StorageHandler::StorageHandler(Backend& backend, StorageObjectSettings settings) : _core(std::make_shared<Core>()) {
  _core->backend = &backend;
  _core->settings = std::move(settings);
}

StorageHandler::~StorageHandler() = default;
StorageHandler::StorageHandler(StorageHandler&&) noexcept = default;
StorageHandler& StorageHandler::operator=(StorageHandler&&) noexcept = default;

const StorageObjectSettings& StorageHandler::settings() const { return _core->settings; }

const std::string& StorageHandler::version() const { return _core->version; }

void StorageHandler::SetMergeAction(MergeAction merge) { _core->merge = std::move(merge); }

void StorageHandler::Read(ReadDone done) {
  Core::Operation operation;
  operation.isRead = true;
  operation.readDone = std::move(done);
  _core->queue.push_back(std::move(operation));
  _core->RunNext();
}

void StorageHandler::Save(std::string text, SaveDone done) {
  std::deque<Core::Operation>& queue = _core->queue;
  // Only the last waiting operation can be replaced. With save A running and B waiting, a save C
  // puts its text into B's entry, and one write answers both. If a read waits behind B, C gets an
  // entry of its own and the read still sees B's result. A running save has already left the queue
  // and is not altered.
  if (!queue.empty() && !queue.back().isRead) {
    queue.back().text = std::move(text);
    queue.back().saveDones.push_back(std::move(done));
    return;
  }
  Core::Operation operation;
  operation.text = std::move(text);
  operation.saveDones.push_back(std::move(done));
  queue.push_back(std::move(operation));
  _core->RunNext();
}

}  // namespace platform
