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
// In enabling order a member added twice is listed once (the lists are short). Creation order
// stays cheap while thousands of members come and go in a frame (every cell's cliff shown by the
// victory wave): the members are kept sorted by instance id, later ones wait in a tail that is
// sorted when searched and folded in when read or grown, and a member is added only when it is
// not listed (OnEnable and OnDisable come in pairs).
template <class T, EnabledOrder kOrder = EnabledOrder::Enabling>
class EnabledList {
 public:
  static EnabledList& Make() {
    auto* list = new EnabledList;
    Engine::AddHook(EngineHook::Reset, [list] { list->Clear(); });
    return *list;
  }

  void Add(T& item) {
    const int id = item.GetInstanceID();
    const Entry entry{id, Ref<T>(&item)};
    if constexpr (kOrder == EnabledOrder::Enabling) {
      if (!FindLive(id)) _sorted.push_back(entry);
      return;
    }
    if (Entry* found = FindSorted(id)) {
      if (found->item.get()) return;
      // Back where it was created: it fills its own hole.
      found->item = entry.item;
      --_holes;
      return;
    }
    if (_sorted.empty() || _sorted.back().id < id) {
      _sorted.push_back(entry);
      return;
    }
    _tailSorted = _tailSorted && (_tail.empty() || _tail.back().id < id);
    _tail.push_back(entry);
    // Folding costs a pass over the members, once the tail has grown by a share of them.
    if (_tail.size() > 32 && 4 * _tail.size() > _sorted.size()) Tidy();
  }

  void Remove(const T& item) {
    Entry* entry = FindLive(item.GetInstanceID());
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
    Tidy();
    for (const Entry& entry : _sorted) {
      if (T* item = entry.item.get()) return item;
    }
    return nullptr;
  }

  void Clear() {
    _sorted.clear();
    _tail.clear();
    _tailSorted = true;
    _holes = 0;
  }

 private:
  struct Entry {
    int id;
    Ref<T> item;
  };

  EnabledList() = default;

  static bool ById(const Entry& a, const Entry& b) { return a.id < b.id; }

  // The entry of that id, the live one where a hole shares it (a member gone from the tail and
  // back again), or nullptr.
  static Entry* Search(std::vector<Entry>& entries, int id) {
    Entry* found = nullptr;
    for (auto at = std::lower_bound(entries.begin(), entries.end(), Entry{id, nullptr}, ById);
         at != entries.end() && at->id == id; ++at) {
      found = &*at;
      if (found->item.get()) break;
    }
    return found;
  }

  // In creation order: the entry of that id in the sorted part, live or a hole.
  Entry* FindSorted(int id) { return Search(_sorted, id); }

  Entry* FindLive(int id) {
    Entry* found = nullptr;
    if constexpr (kOrder == EnabledOrder::Enabling) {
      for (Entry& entry : _sorted) {
        if (entry.id == id && entry.item.get()) return &entry;
      }
    } else {
      found = FindSorted(id);
      if (!found || !found->item.get()) {
        if (!_tailSorted) {
          std::sort(_tail.begin(), _tail.end(), ById);
          _tailSorted = true;
        }
        found = Search(_tail, id);
      }
    }
    return found && found->item.get() ? found : nullptr;
  }

  // Folds the tail in and drops the holes, in one pass over the members.
  void Tidy() {
    if (_tail.empty() && _holes == 0) return;
    if (!_tailSorted) std::sort(_tail.begin(), _tail.end(), ById);
    std::vector<Entry> merged;
    merged.reserve(_sorted.size() + _tail.size());
    std::size_t a = 0;
    std::size_t b = 0;
    while (a < _sorted.size() || b < _tail.size()) {
      const bool fromTail = a == _sorted.size() || (b < _tail.size() && _tail[b].id < _sorted[a].id);
      const Entry& next = fromTail ? _tail[b++] : _sorted[a++];
      if (next.item.get()) merged.push_back(next);
    }
    _sorted.swap(merged);
    _tail.clear();
    _tailSorted = true;
    _holes = 0;
  }

  // Sorted by id in creation order; in enabling order, simply in order, and the tail unused.
  std::vector<Entry> _sorted;
  std::vector<Entry> _tail;
  bool _tailSorted = true;
  std::size_t _holes = 0;
};

}  // namespace engine
