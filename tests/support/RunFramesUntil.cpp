/*
 * Polls a condition between frames against a steady-clock deadline.
 */
#include "tests/support/RunFramesUntil.h"

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

bool RunFramesUntil(const std::function<bool()>& done, const std::function<void()>& frame) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The condition is tested before the deadline, so one that already holds runs no frame, and one
  // met by a slow last frame still returns true.
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    if (frame) {
      frame();
    } else {
      engine::Engine::Step(EngineTest::kFrameTime);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace testing_support
