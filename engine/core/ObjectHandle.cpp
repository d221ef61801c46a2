#include "engine/core/ObjectHandle.h"

#include <algorithm>

namespace engine {

ObjectHandle ObjectRegistry::Register(Object* object) {
  std::uint32_t index;
  if (!_free.empty()) {
    index = _free.back();
    _free.pop_back();
  } else {
    if (_used == _capacity || _table == _unused) {
      // Never freed once grown: an object may unregister during the program's exit.
      const std::uint32_t capacity = _table == _unused ? 1024 : _capacity * 2;
      Slot* grown = new Slot[capacity];
      std::copy(_table, _table + _used, grown);
      if (_table != _unused) delete[] _table;
      _table = grown;
      _capacity = capacity;
    }
    index = _used++;
  }
  _table[index].object = object;
  return {index, _table[index].generation};
}

void ObjectRegistry::Unregister(ObjectHandle handle) {
  if (Resolve(handle) == nullptr) return;
  Slot& slot = _table[handle.slot];
  slot.object = nullptr;
  // Skip 0 on wrap-around: it is the empty handle's generation.
  if (++slot.generation == 0) slot.generation = 1;
  _free.push_back(handle.slot);
}

}  // namespace engine
