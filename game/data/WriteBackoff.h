#pragma once

#include <algorithm>

namespace brelmoss {

// When a save record whose write failed may be written again: 1 s after the first failure, then
// twice as long after each further one, up to 30 s; at once again after a write that went through.
// Times are seconds of unscaled engine time.
class WriteBackoff {
 public:
  static constexpr double FirstDelaySeconds = 1.0;
  static constexpr double MaxDelaySeconds = 30.0;

  bool MayWrite(double now) const { return now >= _retryAt; }

  // A write failed at `now`; returns the seconds until the next one may go.
  double Failed(double now) {
    _delay = _delay == 0.0 ? FirstDelaySeconds : std::min(_delay * 2.0, MaxDelaySeconds);
    _retryAt = now + _delay;
    return _delay;
  }

  // A write reached the backend (written, or refused for its version).
  void Succeeded() {
    _delay = 0.0;
    _retryAt = 0.0;
  }

 private:
  double _delay = 0.0;
  double _retryAt = 0.0;
};

}  // namespace brelmoss
