#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brelmoss {

// The rows of one sheet, keyed by id. Iteration gives the rows in the order they stand in the file;
// readers rely on that order (chest draws, building tabs).
template <class T>
class SheetTable {
 public:
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  const_iterator begin() const { return _rows.begin(); }
  const_iterator end() const { return _rows.end(); }
  iterator begin() { return _rows.begin(); }
  iterator end() { return _rows.end(); }
  std::size_t size() const { return _rows.size(); }
  bool empty() const { return _rows.empty(); }

  // The row of exactly this id, or nullptr. The pointer lives as long as the table.
  const T* Find(const std::string& id) const {
    auto found = _index.find(id);
    return found == _index.end() ? nullptr : &_rows[found->second];
  }
  bool Contains(const std::string& id) const { return _index.count(id) != 0; }

  void Reserve(std::size_t count) {
    _rows.reserve(count);
    _index.reserve(count);
  }
  // Appends the row; false, and nothing added, when its id is already taken.
  bool Add(T row) {
    if (!_index.emplace(row.Id(), _rows.size()).second) return false;
    _rows.push_back(std::move(row));
    return true;
  }

 private:
  std::vector<T> _rows;
  std::unordered_map<std::string, std::size_t> _index;
};

}  // namespace brelmoss
