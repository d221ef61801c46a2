#pragma once

#include <functional>
#include <string>
#include <utility>

namespace brelmoss {

// Base of the save records. A live record is never replaced: loading copies the stored fields into it.
class BaseSaveData {
 public:
  virtual ~BaseSaveData() = default;

  // Takes over the stored fields of `payload`, the save-record JSON of the record's own type; each
  // record says which fields it copies, and lists and maps are taken over whole. The literal null
  // changes nothing (the island records empty their lists instead). Returns false, with the reason in
  // `error`, when the payload is not the record's JSON; the record then keeps its values (the island
  // records again empty their lists). Never throws.
  virtual bool OnLoad(const std::string& payload, std::string* error = nullptr) = 0;

  // A record whose stored object is missing keeps the values its constructor gave it.
  void SetDefault() {}

  // What MarkDirty calls: the holder of the live record sets it. A copy of the record does not
  // take it over, so only the live record marks its holder.
  void SetDirtyAction(std::function<void()> action) { _dirtyAction = std::move(action); }

 protected:
  BaseSaveData() = default;
  BaseSaveData(const BaseSaveData&) {}
  BaseSaveData& operator=(const BaseSaveData&) { return *this; }

  // For the operations that mark their record dirty themselves; nothing while no holder is set.
  void MarkDirty() const {
    if (_dirtyAction) _dirtyAction();
  }

 private:
  std::function<void()> _dirtyAction;
};

}  // namespace brelmoss
