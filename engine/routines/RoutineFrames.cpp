#include "engine/routines/RoutineFrames.h"

#include <sanitizer/asan_interface.h>

#include <array>
#include <new>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kLine = 64;
// Larger frames are rare enough to take from the general heap.
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kChunk = 64 * 1024;

struct FreeFrame {
  FreeFrame* next;
};

struct Pool {
  // By size in lines, less one.
  std::array<FreeFrame*, kLargest / kLine> free{};
  std::byte* next = nullptr;
  std::byte* end = nullptr;
  std::vector<std::byte*> chunks;
};

Pool& Frames() {
  // Never destroyed: a routine may end during the program's exit.
  static auto* pool = new Pool;
  return *pool;
}

std::size_t Lines(std::size_t size) { return (size + kLine - 1) / kLine; }

}  // namespace

void* RoutineFrames::Allocate(std::size_t size) {
  const std::size_t lines = Lines(size);
  if (lines * kLine > kLargest) return ::operator new(size);
  Pool& pool = Frames();
  FreeFrame*& reused = pool.free[lines - 1];
  if (FreeFrame* frame = reused) {
    ASAN_UNPOISON_MEMORY_REGION(frame, size);
    reused = frame->next;
    return frame;
  }
  const std::size_t bytes = lines * kLine;
  if (static_cast<std::size_t>(pool.end - pool.next) < bytes) {
    // The old chunk's last few lines, too few for this frame, stay unused.
    auto* chunk = static_cast<std::byte*>(::operator new(kChunk, std::align_val_t{kLine}));
    pool.chunks.push_back(chunk);
    pool.next = chunk;
    pool.end = chunk + kChunk;
    ASAN_POISON_MEMORY_REGION(chunk, kChunk);
  }
  std::byte* frame = pool.next;
  pool.next += bytes;
  ASAN_UNPOISON_MEMORY_REGION(frame, size);
  return frame;
}

void RoutineFrames::Free(void* frame, std::size_t size) noexcept {
  const std::size_t lines = Lines(size);
  if (lines * kLine > kLargest) {
    ::operator delete(frame);
    return;
  }
  Pool& pool = Frames();
  ASAN_POISON_MEMORY_REGION(frame, lines * kLine);
  // The list's link is the one part of a freed frame left readable.
  ASAN_UNPOISON_MEMORY_REGION(frame, sizeof(FreeFrame));
  auto* freed = static_cast<FreeFrame*>(frame);
  freed->next = pool.free[lines - 1];
  pool.free[lines - 1] = freed;
}

}  // namespace engine
