#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/core/Assert.h"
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
// stays cheap while thousands of members come and go in a frame (every converted cell shows its
// cliff and hides it again): each member's entry is found through its handle's registry slot, so
// adding and removing cost the same whatever the list's size; a member that goes leaves a hole it
// fills when it comes back, and members new to the list wait in a tail that is sorted by instance
// id and folded in only when the list is read or the tail has grown by a share of the members.
template <class T, EnabledOrder kOrder = EnabledOrder::Enabling>
class EnabledList {
 public:
  static EnabledList& Make() {
    auto* list = new EnabledList;
    Engine::AddHook(EngineHook::Reset, [list] { list->Clear(); });
    return *list;
  }

  void Add(T& item) {
    if constexpr (kOrder == EnabledOrder::Enabling) {
      if (!FindLive(item)) _entries.push_back({item.GetInstanceID(), SlotOf(item), Ref<T>(&item)});
    } else {
      AddInCreationOrder(item);
    }
  }

  void Remove(const T& item) {
    Entry* entry = FindLive(item);
    if (!entry) return;
    entry->item = nullptr;
    ++_holes;
    // A list that is seldom read still keeps to the size of its members.
    if (_holes > 32 && 2 * _holes > _entries.size()) Tidy();
  }

  // The members still alive, in the list's order. A copy: the caller may enable and disable
  // members while it walks them.
  std::vector<T*> items() {
    Fold();
    std::vector<T*> items;
    items.reserve(_entries.size() - _holes);
    for (const Entry& entry : _entries) {
      if (T* item = entry.item.get()) items.push_back(item);
    }
    return items;
  }

  // The first member alive, or nullptr.
  T* first() {
    Fold();
    for (const Entry& entry : _entries) {
      if (T* item = entry.item.get()) return item;
    }
    return nullptr;
  }

  void Clear() {
    _entries.clear();
    _entryAt.clear();
    _sortedCount = 0;
    _holes = 0;
  }

 private:
  struct Entry {
    int id;
    // The member's registry slot, kept apart from `item`, which empties when it leaves.
    std::uint32_t slot;
    Ref<T> item;
  };

  EnabledList() = default;

  static bool ById(const Entry& a, const Entry& b) { return a.id < b.id; }

  static std::uint32_t SlotOf(const T& item) { return item.handle().slot; }

  void AddInCreationOrder(T& item) {
    const int id = item.GetInstanceID();
    const std::uint32_t slot = SlotOf(item);
    if (Entry* own = EntryOf(slot, id)) {
      // Listed already, or back where it was: it fills its own hole.
      if (!own->item.get()) {
        own->item = &item;
        --_holes;
      }
      return;
    }
    const bool inOrder = _sortedCount == _entries.size() && (_entries.empty() || _entries.back().id < id);
    Locate(slot, _entries.size());
    _entries.push_back({id, slot, Ref<T>(&item)});
    if (inOrder) {
      ++_sortedCount;
      return;
    }
    // Folding costs a pass over the members, once the tail has grown by a share of them.
    const std::size_t tail = _entries.size() - _sortedCount;
    if (tail > 32 && 4 * tail > _sortedCount) Tidy();
  }

  // In creation order: the entry that registry slot leads to, if it is this member's (a slot
  // reused by a later object leads elsewhere), live or a hole.
  Entry* EntryOf(std::size_t slot, int id) {
    if (slot >= _entryAt.size() || _entryAt[slot] < 0) return nullptr;
    ENGINE_ASSERT(static_cast<std::size_t>(_entryAt[slot]) < _entries.size(),
                  "an enabled entry's index lies inside its list");
    Entry& entry = _entries[static_cast<std::size_t>(_entryAt[slot])];
    return entry.id == id ? &entry : nullptr;
  }

  Entry* FindLive(const T& item) {
    Entry* found = nullptr;
    if constexpr (kOrder == EnabledOrder::Enabling) {
      for (Entry& entry : _entries) {
        if (entry.id == item.GetInstanceID() && entry.item.get()) return &entry;
      }
    } else {
      found = EntryOf(SlotOf(item), item.GetInstanceID());
    }
    return found && found->item.get() == &item ? found : nullptr;
  }

  void Locate(std::size_t slot, std::size_t index) {
    if constexpr (kOrder == EnabledOrder::Creation) {
      if (slot >= _entryAt.size()) _entryAt.resize(slot + 1, -1);
      _entryAt[slot] = static_cast<std::int32_t>(index);
    }
  }

  // Before the list is read: in creation order the tail is folded in, in enabling order the holes
  // are dropped.
  void Fold() {
    const bool untidy = kOrder == EnabledOrder::Creation ? _sortedCount < _entries.size() : _holes > 0;
    if (untidy) Tidy();
  }

  // Sorts the tail in and drops the holes, in one pass over the members.
  void Tidy() {
    if constexpr (kOrder == EnabledOrder::Enabling) {
      std::erase_if(_entries, [](const Entry& entry) { return !entry.item.get(); });
    } else {
      for (std::size_t i = 0; i < _entries.size(); ++i) {
        std::int32_t& at = _entryAt[_entries[i].slot];
        if (at == static_cast<std::int32_t>(i)) at = -1;
      }
      const auto tailStart = _entries.begin() + static_cast<std::ptrdiff_t>(_sortedCount);
      std::sort(tailStart, _entries.end(), ById);
      std::vector<Entry> merged;
      merged.reserve(_entries.size() - _holes);
      std::merge(_entries.begin(), tailStart, tailStart, _entries.end(), std::back_inserter(merged), ById);
      std::erase_if(merged, [](const Entry& entry) { return !entry.item.get(); });
      for (std::size_t i = 0; i < merged.size(); ++i) Locate(merged[i].slot, i);
      _entries.swap(merged);
      _sortedCount = _entries.size();
    }
    _holes = 0;
  }

  // In creation order sorted by id up to _sortedCount, the tail after it; in enabling order
  // simply in order.
  std::vector<Entry> _entries;
  std::size_t _sortedCount = 0;
  std::size_t _holes = 0;
  // In creation order: by registry slot, the index of that slot's member's entry, or -1.
  std::vector<std::int32_t> _entryAt;
};

}  // namespace engine
