/*
 * Holds a duration as separate units that are rebuilt together on each change, so the parts stay
 * within their ranges whichever setter is used.
 */
#pragma once

#include <cstdint>

namespace velmo {

// A duration split into its units. Setting one carries into the others.
class TimeElements {
 public:
  TimeElements() = default;
  explicit TimeElements(int64_t milis) { Set(milis); }

  void Set(int64_t milis);
  void Set(int days, int hour, int minute, int second, int milisecond);
  // The whole, in milliseconds.
  int64_t GetTime() const;

  int Days() const { return days_; }
  int Hour() const { return hour_; }
  int Minute() const { return minute_; }
  int Second() const { return second_; }
  int Milisecond() const { return milisecond_; }
  // The new value may lie outside its unit: SetHour(25) on an empty duration gives 1 day and 1
  // hour, and SetMinute(-1) on 1 hour gives 59 minutes.
  void SetDays(int value) { Set(value, hour_, minute_, second_, milisecond_); }
  void SetHour(int value) { Set(days_, value, minute_, second_, milisecond_); }
  void SetMinute(int value) { Set(days_, hour_, value, second_, milisecond_); }
  void SetSecond(int value) { Set(days_, hour_, minute_, value, milisecond_); }
  void SetMilisecond(int value) { Set(days_, hour_, minute_, second_, value); }

 private:
  int16_t days_ = 0;
  int8_t hour_ = 0;
  int8_t minute_ = 0;
  int8_t second_ = 0;
  int16_t milisecond_ = 0;
};

}  // namespace velmo
