#pragma once

#include <cstdint>
#include <deque>

namespace velmo {

/// The latest places of a pointer, one for each event that the window reported, however many came in a frame, with
/// the window's times of those events: what the hand did, and not what the frames saw of it. From it comes the hand's
/// speed when it lets go, the same at any pace of frames.
class PointerTrail {
 public:
  /// The hand's speed is its move over this last stretch of time. A hand that has not moved for this long has stopped.
  static constexpr int64_t kSpanMillis = 100;
  /// A stretch shorter than one of the game's frames counts as one: a window that is heard only between frames tells
  /// all the moves of a frame at one time.
  static constexpr int64_t kShortestMillis = 1000 / 30;

  struct Speed {
    float x = 0;
    float y = 0;
  };

  /// Positions in any units, as long as they are the same for every sample; times in Clock::MonotonicMillis.
  void Add(float x, float y, int64_t atMillis);
  void Clear() { samples_.clear(); }

  /// The hand's speed over the last kSpanMillis up to `atMillis`, in position units a second: the way from the
  /// oldest sample of that stretch to the newest over the time between them. 0 when the stretch holds one sample or
  /// none: the hand was still.
  Speed SpeedAt(int64_t atMillis) const;
  /// As of the newest sample.
  Speed LatestSpeed() const { return samples_.empty() ? Speed() : SpeedAt(samples_.back().atMillis); }

 private:
  struct Sample {
    float x;
    float y;
    int64_t atMillis;
  };
  // The window may flood a frame with moves of one time; the speed needs no more of them than this.
  static constexpr size_t kMostSamples = 256;

  std::deque<Sample> samples_;
};

}  // namespace velmo
