#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

// The order an EnabledList gives its members back in.
enum class EnabledOrder {
  // The order they were last enabled in.
  Enabling,
  // The order they were created in, as a search of the world would find them.
  Creation,
};

// The enabled instances of one kind of component, kept by that kind's OnEnable and OnDisable, so
// that per-frame code reads them instead of searching the world. Make one per kind with Make(),
// never destroyed, like the World its members live in; a fresh engine frees objects without
// callbacks, so the list empties itself then.
//
// Creation order stays cheap while members come and go every frame (a cell's cliff shown and
// hidden by each bump): the members are kept sorted by instance id, later ones wait in a short
// tail, and a read merges the two.
template <class T, EnabledOrder kOrder = EnabledOrder::Enabling>
class EnabledList {
 public:
  static EnabledList& Make() {
    auto* list = new EnabledList;
    Engine::AddHook(EngineHook::Reset, [list] { list->Clear(); });
    return *list;
  }

  // Adding a member twice keeps one entry.
  void Add(T& item) {
    const int id = item.GetInstanceID();
    if (Find(id, true)) return;
    // Back where it was created: it fills its own hole.
    if (Entry* hole = kOrder == EnabledOrder::Creation ? Find(id, false) : nullptr) {
      hole->item = &item;
      --_holes;
      return;
    }
    Entry entry{id, Ref<T>(&item)};
    if (kOrder == EnabledOrder::Creation && !_sorted.empty() && _sorted.back().id > id) {
      _tail.push_back(entry);
    } else {
      _sorted.push_back(entry);
    }
  }

  void Remove(const T& item) {
    Entry* entry = Find(item.GetInstanceID(), true);
    if (!entry || entry->item.get() != &item) return;
    entry->item = nullptr;
    ++_holes;
    // A list that is seldom read still keeps to the size of its members.
    if (_holes > 32 && 2 * _holes > _sorted.size() + _tail.size()) Tidy();
  }

  // The members still alive, in the list's order. A copy: the caller may enable and disable
  // members while it walks them.
  std::vector<T*> items() {
    Tidy();
    std::vector<T*> items;
    items.reserve(_sorted.size());
    for (const Entry& entry : _sorted) {
      if (T* item = entry.item.get()) items.push_back(item);
    }
    return items;
  }

  // The first member alive, or nullptr.
  T* first() {
    for (const Entry& entry : _sorted) {
      if (T* item = entry.item.get()) return item;
    }
    for (const Entry& entry : _tail) {
      if (T* item = entry.item.get()) return item;
    }
    return nullptr;
  }

  void Clear() {
    _sorted.clear();
    _tail.clear();
    _holes = 0;
  }

 private:
  struct Entry {
    int id;
    Ref<T> item;
  };

  EnabledList() = default;

  // The entry with this id, the live one when `live` (in enabling order a hole and a live entry
  // may share an id).
  Entry* Find(int id, bool live) {
    auto matches = [id, live](const Entry& entry) { return entry.id == id && (!live || entry.item.get()); };
    if (kOrder == EnabledOrder::Creation) {
      auto at = std::lower_bound(_sorted.begin(), _sorted.end(), id,
                                 [](const Entry& entry, int value) { return entry.id < value; });
      if (at != _sorted.end() && matches(*at)) return &*at;
    } else {
      for (Entry& entry : _sorted) {
        if (matches(entry)) return &entry;
      }
    }
    for (Entry& entry : _tail) {
      if (matches(entry)) return &entry;
    }
    return nullptr;
  }

  // Folds the tail in and drops the holes, in one pass over the members.
  void Tidy() {
    if (_tail.empty() && _holes == 0) return;
    auto byId = [](const Entry& a, const Entry& b) { return a.id < b.id; };
    std::sort(_tail.begin(), _tail.end(), byId);
    std::vector<Entry> merged;
    merged.reserve(_sorted.size() + _tail.size());
    auto live = [](const Entry& entry) { return static_cast<bool>(entry.item.get()); };
    std::size_t a = 0;
    std::size_t b = 0;
    while (a < _sorted.size() || b < _tail.size()) {
      const bool fromTail = a == _sorted.size() || (b < _tail.size() && _tail[b].id < _sorted[a].id);
      const Entry& next = fromTail ? _tail[b++] : _sorted[a++];
      if (live(next)) merged.push_back(next);
    }
    _sorted.swap(merged);
    _tail.clear();
    _holes = 0;
  }

  // Kept sorted by id in creation order; in enabling order, simply in order.
  std::vector<Entry> _sorted;
  std::vector<Entry> _tail;
  std::size_t _holes = 0;
};

}  // namespace engine
