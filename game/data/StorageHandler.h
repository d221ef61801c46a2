#pragma once

#include <functional>
#include <string>

namespace brelmoss {

enum class ReadStatus {
  Found,    // the payload is the stored text
  Missing,  // the user has no such object
  Failed,   // the read did not complete (network, backend error); the layer has logged why
};

enum class WriteStatus {
  Written,
  Conflict,  // refused because the stored version changed; the payload is the stored copy
  Failed,    // not written, for another reason; the layer has logged why
};

// The backend layer's handler of one storage object of the logged-in user (collection and key are set
// on the handler, not here). Both calls return at once; each `done` runs exactly once, on the main
// thread, at a later frame. A handler remembers the object's version from each read and write and
// writes with it.
class StorageHandler {
 public:
  using ReadDone = std::function<void(ReadStatus status, const std::string& payload)>;
  using WriteDone = std::function<void(WriteStatus status, const std::string& storedPayload)>;

  virtual ~StorageHandler() = default;

  virtual void Read(ReadDone done) = 0;
  virtual void Write(const std::string& payload, WriteDone done) = 0;
};

}  // namespace brelmoss
