/*
 * Keeps freed blocks of up to 1024 bytes on one last-in, first-out list per 16-byte size class,
 * linked through the blocks' own memory.
 */
#include "engine/tween/TweenPool.h"

#include <new>

#include "engine/core/AddressSanitizer.h"

namespace engine {

namespace {

constexpr bool kPooled = !kAddressSanitizer;

constexpr std::size_t kGrain = 16;
// Larger blocks (none of today's tweens) go to the heap.
constexpr std::size_t kLargest = 1024;

struct FreeBlock {
  FreeBlock* next;
};

FreeBlock* freeLists[kLargest / kGrain + 1] = {};

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* TweenPool::Allocate(std::size_t size) {
  if (!kPooled || size > kLargest) return ::operator new(size);
  FreeBlock*& head = freeLists[ClassOf(size)];
  // A new block gets its class's full size: 40 bytes fall in class 3 and take 48, so a later
  // 45-byte request can reuse the block.
  if (!head) return ::operator new(ClassOf(size) * kGrain);
  FreeBlock* block = head;
  head = block->next;
  return block;
}

void TweenPool::Release(void* block, std::size_t size) noexcept {
  if (!kPooled || size > kLargest) {
    ::operator delete(block);
    return;
  }
  FreeBlock*& head = freeLists[ClassOf(size)];
  head = new (block) FreeBlock{head};
}

}  // namespace engine
