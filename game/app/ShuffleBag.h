#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace brelmoss {

// Hands out its items in random order, each once per pass, with the engine's random source. It is
// also a plain list of the items: the list operations below act on them in place, in list order.
// Add starts a new pass; Insert, RemoveAt, Remove and Clear leave the pass as it was, so the order
// of the draws after them is only defined again after the next Add.
template <class T>
class ShuffleBag {
 public:
  // The next item of this pass: a random one of those not handed out yet, the one at index 0
  // last, which also starts a new pass. Nothing for an empty bag.
  std::optional<T> Next() {
    // Removals may have left the cursor past the end.
    cursor = std::min(cursor, Count() - 1);
    if (cursor <= 0) {
      cursor = Count() - 1;
      if (data.empty()) return std::nullopt;
      return data[0];
    }
    const int picked = engine::Random::Range(0, cursor + 1);
    std::swap(data[picked], data[cursor]);
    --cursor;
    return data[cursor + 1];
  }

  // Logs the item (it needs an operator<<), appends it and starts a new pass.
  void Add(T item) {
    std::ostringstream text;
    text << item;
    engine::Debug::Log(text.str());
    data.push_back(std::move(item));
    cursor = Count() - 1;
  }

  // An index outside the list throws std::out_of_range, as for a std::vector's at().
  T& operator[](int index) { return data[CheckedIndex(index)]; }
  const T& operator[](int index) const { return data[CheckedIndex(index)]; }
  int Count() const { return static_cast<int>(data.size()); }
  // -1 when the item is not in the bag.
  int IndexOf(const T& item) const {
    for (int i = 0; i < Count(); ++i) {
      if (data[i] == item) return i;
    }
    return -1;
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  // `index` may be Count() to append.
  void Insert(int index, T item) {
    if (index < 0 || index > Count()) throw std::out_of_range("ShuffleBag::Insert");
    data.insert(data.begin() + index, std::move(item));
  }
  void RemoveAt(int index) { data.erase(data.begin() + CheckedIndex(index)); }
  // Removes the first equal item; false when there is none.
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index < 0) return false;
    data.erase(data.begin() + index);
    return true;
  }
  void Clear() { data.clear(); }
  // Copies the items into `array` from `arrayIndex` on; throws std::out_of_range when they do not fit.
  void CopyTo(std::span<T> array, int arrayIndex) const {
    if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + data.size() > array.size()) {
      throw std::out_of_range("ShuffleBag::CopyTo");
    }
    std::copy(data.begin(), data.end(), array.begin() + arrayIndex);
  }

  // A value kept with the bag for its owner; the bag itself never reads or writes it.
  T last{};

  auto begin() { return data.begin(); }
  auto end() { return data.end(); }
  auto begin() const { return data.begin(); }
  auto end() const { return data.end(); }

 private:
  std::size_t CheckedIndex(int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("ShuffleBag index");
    return static_cast<std::size_t>(index);
  }

  std::vector<T> data;
  // The last index of the items this pass has not handed out yet.
  int cursor = 0;
};

}  // namespace brelmoss
