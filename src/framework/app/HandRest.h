#pragma once

#include <cstdint>

namespace velmo {

// Whether the hand that drags something has stopped. It is timed by the touch events, so that a hand that lets go a
// moment after its last move flicks alike at any pace of frames, and one that held still first lets go where it is.
class HandRest {
 public:
  // A hand that has not moved for this long has stopped.
  static constexpr int64_t kHandAtRestMs = 100;

  // Times in milliseconds of JSystem::UptimeMillis, as TouchEvent gives them.
  void Moved(int64_t at) { movedAt_ = at; }
  bool HasRested(int64_t at) const { return at - movedAt_ >= kHandAtRestMs; }

 private:
  int64_t movedAt_ = 0;
};

}  // namespace velmo
