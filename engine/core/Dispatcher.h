#pragma once

#include <functional>

namespace engine {

// Hands work from the services to the main thread's frame. Completions posted during a frame run at
// the start of the next one, so game code never sees a callback in the middle of its own call.
// Pollers (the HTTP client, the backend) run at every frame start, before the queued completions.
class Dispatcher {
 public:
  static void Post(std::function<void()> work);

  // Returns a handle for RemovePoller.
  static int AddPoller(std::function<void()> poll);
  static void RemovePoller(int handle);

  // Called by the engine at the start of each frame: runs the pollers, then every completion that
  // was posted before this call. Completions posted while draining wait for the next frame.
  static void RunFrameStart();

  // Drops queued work and pollers; for tests that start a fresh engine.
  static void Reset();
};

}  // namespace engine
