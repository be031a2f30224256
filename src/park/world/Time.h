#pragma once

namespace merrow {

// The counter of update steps, and conversions of the game's time of day, which is in seconds.
class Time {
 public:
  struct FutureTime {
    int time;
    int year;
    int season;
  };

  Time() = delete;

  // For animation phases and periodic checks. Each park counts from 0.
  static int FrameCount() { return frameCount_; }
  static void SetFrameCount(int count) { frameCount_ = count; }
  static void Update() { frameCount_ = (frameCount_ + 1) % kFramePeriod; }

  static int Hour();
  static constexpr int ToHour(int time) { return time / 3600; }
  // The minute within the hour.
  static constexpr int ToMinute(int time) { return time / 60 - ToHour(time) * 60; }
  // The park's date `addTime` seconds from now. A day is a season.
  static FutureTime CalcFutureTime(int addTime);

 private:
  static constexpr int kFramePeriod = 2147483647;

  static inline int frameCount_ = 0;
};

}  // namespace merrow
