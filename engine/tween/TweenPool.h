#pragma once

// Memory for tween states and tweeners. A match makes and frees thousands of tweens a second (a
// bump for every converted cell), in bursts that overflow malloc's small caches; here a freed
// block waits on a list for its size class and the next tween of that size takes it. Blocks are
// kept for reuse, never returned. Under the address sanitizer every block comes straight from
// the heap, so a use after free is still caught. One thread, like the rest of the engine.

#include <cstddef>

namespace engine {

class TweenPool {
 public:
  static void* Allocate(std::size_t size);
  static void Release(void* block, std::size_t size) noexcept;
};

}  // namespace engine
