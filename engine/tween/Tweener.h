#pragma once

// What a tween animates: the tween's timeline decides when and how far, a Tweener reads and writes
// the value. Engine code only; game code makes tweens through the shortcuts and Tweens.

#include <cstddef>

#include "engine/tween/TweenPool.h"

namespace engine {

class Tweener {
 public:
  virtual ~Tweener() = default;

  // One for every tween: see TweenPool.
  static void* operator new(std::size_t size) { return TweenPool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { TweenPool::Release(block, size); }

  // Called once, when the tween starts playing (after its delay): reads the start value. With
  // `relative` the end value given at creation is an offset from that start.
  virtual void Begin(bool relative) = 0;
  // Turns the tween around at once (before any delay): the value jumps to the end given at
  // creation (an offset from the current value when `relative`) and the tween runs back to the
  // current value. Begin then keeps these values.
  virtual void MakeFrom(bool relative) = 0;
  // Writes the value at eased progress `progress` (0 = start, 1 = end, beyond on overshooting
  // eases). `increments` is the number of whole runs to add on top, for incremental loops.
  virtual void Apply(float progress, int increments) = 0;
};

}  // namespace engine
