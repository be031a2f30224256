/*
 * Supplies the installed clock, which is the system's until another takes its place. The system
 * clock reads wall and monotonic time from separate sources, while the stepped one derives both
 * from a single elapsed count.
 */
#include "platform/Clock.h"

#include <algorithm>

#include "platform/Replaceable.h"

namespace velmo {
namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

class SystemClock : public Clock {
 public:
  int64_t NowMillis() const override {
    return duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
  int64_t MonotonicNanos() const override {
    return duration_cast<nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  milliseconds RealSleep(milliseconds wanted) const override { return wanted; }
};

using Slot = Replaceable<Clock, SystemClock>;

}  // namespace

Clock& Clock::Current() { return Slot::Current(); }

void Clock::Install(std::unique_ptr<Clock> clock) { Slot::Install(std::move(clock)); }

SteppedClock& SteppedClock::InstallNew(int64_t startMillis) {
  auto clock = std::make_unique<SteppedClock>(startMillis);
  // Taken before the move, which leaves `clock` null.
  SteppedClock& installed = *clock;
  Install(std::move(clock));
  return installed;
}

int64_t SteppedClock::NowMillis() const {
  // Part milliseconds are dropped: an offset of 1000 with 2,500,000 ns elapsed gives 1002.
  return wallOffsetMillis_ + duration_cast<milliseconds>(nanoseconds(elapsedNanos_)).count();
}

// A wait of 50 ms blocks for 1, and a wait of 0 stays 0.
milliseconds SteppedClock::RealSleep(milliseconds wanted) const { return std::min(wanted, milliseconds(1)); }

}  // namespace velmo
