#pragma once

#include <string>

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

 protected:
  BaseSaveData() = default;
  BaseSaveData(const BaseSaveData&) = default;
  BaseSaveData& operator=(const BaseSaveData&) = default;
};

}  // namespace brelmoss
