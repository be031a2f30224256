#pragma once

#include <cstdint>

#include "platform/Clock.h"

namespace velmo {

// Counts the ticks of the monotonic clock while it runs.
class Stopwatch {
 public:
  // Ticks per second.
  static constexpr int64_t Frequency = 1'000'000'000;

  // Goes on from the present count.
  void Start() {
    if (running_) return;
    startedAt_ = Clock::Current().MonotonicNanos();
    running_ = true;
  }
  void Stop() {
    ticks_ = ElapsedTicks();
    running_ = false;
  }
  // Stopped, at 0.
  void Reset() { *this = Stopwatch(); }

  bool IsRunning() const { return running_; }
  int64_t ElapsedTicks() const { return running_ ? ticks_ + Clock::Current().MonotonicNanos() - startedAt_ : ticks_; }
  int64_t ElapsedMilliseconds() const { return ElapsedTicks() / (Frequency / 1000); }

 private:
  int64_t ticks_ = 0;
  int64_t startedAt_ = 0;
  bool running_ = false;
};

}  // namespace velmo
