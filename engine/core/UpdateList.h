#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Assert.h"

namespace engine {

class Component;

// One of the World's per-frame lists (Update or LateUpdate): components in creation order, holes
// where they left, and one bit per entry saying whether it is called now. The bits sit apart from
// the pointers so the walk skips 64 idle entries at a time: the thousands of components of
// inactive objects (a board's hidden cliffs) cost next to nothing a frame.
class UpdateList {
 public:
  // Appends the component; returns its index.
  std::int32_t Push(Component* component, bool active) {
    ++_edits;
    const std::size_t index = _components.size();
    _components.push_back(component);
    if (index % 64 == 0) _active.push_back(0);
    Set(index, active);
    return static_cast<std::int32_t>(index);
  }

  void SetActive(std::int32_t index, bool active) {
    if (index >= 0) Set(static_cast<std::size_t>(index), active);
  }

  // Leaves a hole where the entry was; true if there was one.
  bool Hole(std::int32_t& index) {
    if (index < 0) return false;
    ENGINE_ASSERT(static_cast<std::size_t>(index) < _components.size(), "an update index lies inside its list");
    _components[static_cast<std::size_t>(index)] = nullptr;
    Set(static_cast<std::size_t>(index), false);
    index = -1;
    return true;
  }

  // Drops the holes, telling each component its new index: renumber(component, index).
  template <class Renumber>
  void Close(Renumber renumber) {
    ++_edits;
    std::vector<std::uint64_t> active;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _components.size(); ++i) {
      Component* component = _components[i];
      if (!component) continue;
      if (kept % 64 == 0) active.push_back(0);
      if (isActive(i)) active[kept / 64] |= std::uint64_t{1} << (kept % 64);
      renumber(*component, static_cast<std::int32_t>(kept));
      _components[kept++] = component;
    }
    _components.resize(kept);
    _active.swap(active);
  }

  // Calls `call` on each active entry in order, reading each entry's bit as the walk reaches it:
  // a call may switch later entries on or off, or append entries (which the walk reaches too).
  // The walk keeps the list's words and places in registers and reads them afresh only after a
  // call that changed the list: reading them after every call would make each call wait until
  // the last one's stores are known to miss the list.
  template <class Call>
  void Walk(Call call) {
    std::uint64_t edits = _edits;
    Component* const* components = _components.data();
    std::size_t count = _components.size();
    for (std::size_t word = 0; word < _active.size(); ++word) {
      std::uint64_t bits = _active[word];
      while (bits != 0) {
        const std::size_t index = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        // The components lie apart on the heap: ask for one a few entries on while this one runs.
        if (index + kLookAhead < count) __builtin_prefetch(components[index + kLookAhead]);
        call(*components[index]);
        bits &= bits - 1;
        if (_edits != edits) [[unlikely]] {
          edits = _edits;
          components = _components.data();
          count = _components.size();
          if (word >= _active.size()) return;
          bits = _active[word] & (~std::uint64_t{0} << (index % 64) << 1);
        }
      }
    }
  }

  std::size_t size() const { return _components.size(); }
  Component* at(std::size_t index) const { return _components[index]; }
  bool isActive(std::size_t index) const { return (_active[index / 64] >> (index % 64)) & 1; }

  void Clear() {
    ++_edits;
    _components.clear();
    _active.clear();
  }

 private:
  static constexpr std::size_t kLookAhead = 4;

  void Set(std::size_t index, bool active) {
    ++_edits;
    const std::uint64_t bit = std::uint64_t{1} << (index % 64);
    if (active) {
      _active[index / 64] |= bit;
    } else {
      _active[index / 64] &= ~bit;
    }
  }

  std::vector<Component*> _components;
  std::vector<std::uint64_t> _active;
  // Counts the changes to the list, for Walk.
  std::uint64_t _edits = 0;
};

}  // namespace engine
