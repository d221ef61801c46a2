/*
 * Builds a clock from the standard library's own: whole Unix seconds for timestamps, and
 * fractional steady seconds that never run backwards for measuring delays.
 */
#include "platform/backend/BackendClock.h"

#include <chrono>

namespace platform {

BackendClock BackendClock::System() {
  BackendClock clock;
  clock.unixSeconds = [] {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  clock.steadySeconds = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
  return clock;
}

}  // namespace platform
