#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Object;

// Slot plus generation: the identity of a live object. Generation 0 is never issued, so a
// default handle names nothing.
struct ObjectHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

// The table every handle resolves through. A slot's generation moves on when its object goes,
// so an old handle reads empty even after the slot is reused.
class ObjectRegistry {
 public:
  static ObjectHandle Register(Object* object);
  static void Unregister(ObjectHandle handle);

  static Object* Resolve(ObjectHandle handle) {
    if (handle.slot >= _slots.size()) return nullptr;
    const Slot& slot = _slots[handle.slot];
    return slot.generation == handle.generation ? slot.object : nullptr;
  }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };

  static inline std::vector<Slot> _slots;
  static inline std::vector<std::uint32_t> _free;
};

}  // namespace engine
