#pragma once

#include <cstddef>

namespace engine {

// Asks for the cache lines of `bytes` from `at`, so that a loop's waits on memory scattered over
// the heap overlap with work instead of following one another. Reads nothing: any address will do.
inline void FetchLines(const void* at, std::size_t bytes) {
  constexpr std::size_t kCacheLine = 64;
  for (std::size_t offset = 0; offset < bytes; offset += kCacheLine)
    __builtin_prefetch(static_cast<const char*>(at) + offset);
}

}  // namespace engine
