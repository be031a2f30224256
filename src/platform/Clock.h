#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

namespace velmo {

// Where all time comes from. The default is the machine's clock. Usable from any thread.
class Clock {
 public:
  virtual ~Clock() = default;

  static Clock& Current();
  // Null brings the machine's clock back.
  static void Install(std::unique_ptr<Clock> clock);

  // Wall time since 1970-01-01 UTC. It jumps when the user changes the date.
  virtual int64_t NowMillis() const = 0;
  // Time since an arbitrary start. It never goes back.
  virtual int64_t MonotonicNanos() const = 0;
  int64_t MonotonicMillis() const { return MonotonicNanos() / 1'000'000; }
  // How long a thread really has to block in order to sleep for `wanted`.
  virtual std::chrono::milliseconds RealSleep(std::chrono::milliseconds wanted) const = 0;
};

// A clock that moves only when told to, so that a run repeats exactly and goes as fast as the machine can.
// Sleeping does not move it, and lasts a millisecond at most.
class SteppedClock : public Clock {
 public:
  static constexpr int64_t kDefaultStartMillis = 1'704'067'200'000;  // 2024-01-01 00:00 UTC

  explicit SteppedClock(int64_t startMillis = kDefaultStartMillis) : wallOffsetMillis_(startMillis) {}

  // Installs a new stepped clock and returns it. It lives until the process ends.
  static SteppedClock& InstallNew(int64_t startMillis = kDefaultStartMillis);

  void Advance(std::chrono::nanoseconds step) { elapsedNanos_ += step.count(); }
  void AdvanceMillis(int64_t millis) { Advance(std::chrono::milliseconds(millis)); }
  // Moves the wall time alone, as a user who changes the date does.
  void SetNowMillis(int64_t millis) { wallOffsetMillis_ += millis - NowMillis(); }

  int64_t NowMillis() const override;
  int64_t MonotonicNanos() const override { return elapsedNanos_; }
  std::chrono::milliseconds RealSleep(std::chrono::milliseconds wanted) const override;

 private:
  std::atomic<int64_t> wallOffsetMillis_;
  std::atomic<int64_t> elapsedNanos_ = 0;
};

}  // namespace velmo
