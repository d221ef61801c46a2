#include "engine/core/ObjectHandle.h"

namespace engine {

ObjectHandle ObjectRegistry::Register(Object* object) {
  std::uint32_t index;
  if (_free.empty()) {
    index = static_cast<std::uint32_t>(_slots.size());
    _slots.emplace_back();
  } else {
    index = _free.back();
    _free.pop_back();
  }
  _slots[index].object = object;
  return {index, _slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectHandle handle) {
  if (Resolve(handle) == nullptr) return;
  Slot& slot = _slots[handle.slot];
  slot.object = nullptr;
  // Skip 0 on wrap-around: it is the empty handle's generation.
  if (++slot.generation == 0) slot.generation = 1;
  _free.push_back(handle.slot);
}

}  // namespace engine
