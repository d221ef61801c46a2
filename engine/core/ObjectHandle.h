#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Assert.h"

namespace engine {

class Object;

// Slot plus generation: the identity of a live object. Generation 0 is never issued, so a
// default handle names nothing.
struct ObjectHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

// One entry of the registry's table.
struct ObjectSlot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

// The table every handle resolves through. A slot's generation moves on when its object goes,
// so an old handle reads empty even after the slot is reused.
class ObjectRegistry {
 public:
  static ObjectHandle Register(Object* object);
  static void Unregister(ObjectHandle handle);

  // Every Ref's read: one load of the table, one of the slot, one compare. The table is never
  // empty and never shrinks, and every handle came from it (the empty one names slot 0, whose
  // generation is never 0), so no handle needs a range check.
  static Object* Resolve(ObjectHandle handle) {
    ENGINE_ASSERT(handle.slot < _capacity, "a handle names a slot of the registry");
    const Slot& slot = _table[handle.slot];
    return slot.generation == handle.generation ? slot.object : nullptr;
  }

 private:
  using Slot = ObjectSlot;

  // Stands for the table until the first object registers, so that Resolve needs no check even
  // before then (or during static construction).
  static inline constinit Slot _unused[1] = {};
  // Grown by doubling; the slots past `_used` wait empty, as fresh slots.
  static inline constinit Slot* _table = _unused;
  static inline constinit std::uint32_t _capacity = 1;
  static inline constinit std::uint32_t _used = 0;
  static inline std::vector<std::uint32_t> _free;
};

}  // namespace engine
