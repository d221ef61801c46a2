#pragma once

#include <cstddef>

namespace engine {

// Memory for routine frames. A frame is rounded up to whole cache lines, aligned to one, and cut
// from large chunks in the order routines are made, so routines started together sit side by side
// and a scheduler's pass over them streams through memory instead of missing the cache once per
// routine. A freed frame goes back on the list for its size. Main thread only, like the schedulers.
class RoutineFrames {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* frame, std::size_t size) noexcept;
};

}  // namespace engine
