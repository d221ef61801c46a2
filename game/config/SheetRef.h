#pragma once

#include <memory>
#include <utility>

namespace brelmoss {

// A reference column: a row of another stored sheet, found by id when the file's references are
// resolved. It reads as empty once that sheet has been replaced or the store emptied.
template <class T>
class SheetRef {
 public:
  SheetRef() = default;
  explicit SheetRef(std::weak_ptr<const T> row) : _row(std::move(row)) {}

  std::shared_ptr<const T> Get() const { return _row.lock(); }
  explicit operator bool() const { return !_row.expired(); }

 private:
  std::weak_ptr<const T> _row;
};

}  // namespace brelmoss
