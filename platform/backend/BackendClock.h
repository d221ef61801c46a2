#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// The two clocks the backend reads: the wall clock for timestamps and the server clock, and a
// steady clock for its own delays (the retry after a failed authentication). Tests replace both.
struct BackendClock {
  std::function<std::int64_t()> unixSeconds;
  std::function<double()> steadySeconds;

  // The device's clocks.
  static BackendClock System();
};

}  // namespace platform
