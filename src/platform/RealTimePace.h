#pragma once

#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/Clock.h"

namespace velmo {

// Keeps a clock that moves faster than real time, as a stepped one does, from running ahead of the machine's: Hold()
// waits until as much real time has passed since the pace began as the clock has moved since then. A wait on what
// other threads do on the real clock steps at this pace, so that the clock's time-outs last as long as a player's.
class RealTimePace {
 public:
  explicit RealTimePace(const Clock& clock = Clock::Current())
      : clock_(clock), realStart_(std::chrono::steady_clock::now()), clockStart_(clock.MonotonicNanos()) {}

  void Hold() const {
    std::this_thread::sleep_until(realStart_ +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(ClockTimePassed()));
  }
  // Since the pace began, on the clock. Held at this pace, it is never ahead of the real time passed.
  std::chrono::nanoseconds ClockTimePassed() const {
    return std::chrono::nanoseconds(clock_.MonotonicNanos() - clockStart_);
  }

 private:
  const Clock& clock_;
  std::chrono::steady_clock::time_point realStart_;
  int64_t clockStart_;
};

}  // namespace velmo
