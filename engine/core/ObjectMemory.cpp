#include "engine/core/ObjectMemory.h"

#include <array>
#include <new>

#include "engine/core/AddressSanitizer.h"

namespace engine {
namespace {

constexpr bool kPooled = !kAddressSanitizer;

constexpr std::size_t kLine = 64;
// Larger objects (a manager with big arrays inside) are few: they take the general heap.
constexpr std::size_t kLargest = 2048;
constexpr std::size_t kChunk = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

// One per size in lines: objects of one size are cut from their own chunks.
struct SizeClass {
  FreeBlock* free = nullptr;
  std::byte* next = nullptr;
  std::byte* end = nullptr;
};

std::array<SizeClass, kLargest / kLine>& Classes() {
  // Never destroyed: objects left at exit are freed after static destructors may have run.
  static auto* classes = new std::array<SizeClass, kLargest / kLine>;
  return *classes;
}

std::size_t Lines(std::size_t size) { return (size + kLine - 1) / kLine; }

}  // namespace

void* ObjectMemory::Allocate(std::size_t size) {
  const std::size_t lines = Lines(size);
  if (!kPooled || lines * kLine > kLargest) return ::operator new(size);
  SizeClass& sizeClass = Classes()[lines - 1];
  if (FreeBlock* block = sizeClass.free) {
    sizeClass.free = block->next;
    return block;
  }
  const std::size_t bytes = lines * kLine;
  if (static_cast<std::size_t>(sizeClass.end - sizeClass.next) < bytes) {
    // The old chunk's last few lines, too few for this block, stay unused.
    auto* chunk = static_cast<std::byte*>(::operator new(kChunk, std::align_val_t{kLine}));
    sizeClass.next = chunk;
    sizeClass.end = chunk + kChunk;
  }
  std::byte* block = sizeClass.next;
  sizeClass.next += bytes;
  return block;
}

void ObjectMemory::Free(void* block, std::size_t size) noexcept {
  const std::size_t lines = Lines(size);
  if (!kPooled || lines * kLine > kLargest) {
    ::operator delete(block);
    return;
  }
  SizeClass& sizeClass = Classes()[lines - 1];
  sizeClass.free = new (block) FreeBlock{sizeClass.free};
}

}  // namespace engine
