#pragma once

#include <cstddef>

namespace engine {

// Memory for game objects and components. Each block is rounded up to whole cache lines, aligned
// to one, and cut from large chunks kept per size, in the order objects are made: the thousands
// of cells of a board, or the parts of a wave of balls, sit side by side with others of their
// kind instead of being spread over the heap between names, lists and everything else, so a
// frame's walk over them (a ball reading the cell under it, a tween its cell's transform) touches
// a fraction of the memory. Each object's hot fields, which lead it, fill its first line. A freed
// block goes on the list for its size and the next object of that size takes it; chunks are kept,
// never returned. Under the address sanitizer every block comes straight from the heap, so a use
// after free is still caught. Main thread only, like the rest of the engine.
class ObjectMemory {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* block, std::size_t size) noexcept;
};

}  // namespace engine
