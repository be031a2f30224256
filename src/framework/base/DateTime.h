#pragma once

#include <compare>
#include <cstdint>

namespace velmo {

// A date and time of the years 1 to 9999, to the millisecond. Leaving that range is an ArgumentOutOfRangeException.
class DateTime {
 public:
  enum class Kind { Utc, Local };

  static constexpr int64_t kMillisPerSecond = 1000;
  static constexpr int64_t kMillisPerMinute = 60 * kMillisPerSecond;
  static constexpr int64_t kMillisPerHour = 60 * kMillisPerMinute;
  static constexpr int64_t kMillisPerDay = 24 * kMillisPerHour;
  // The first and the last millisecond of the range, counted from 1970.
  static constexpr int64_t kMinMillis = -62'135'596'800'000;
  static constexpr int64_t kMaxMillis = 253'402'300'799'999;

  // 1970-01-01 00:00:00 UTC.
  constexpr DateTime() = default;
  static DateTime FromUnixMillis(int64_t millis, Kind kind = Kind::Utc);
  int64_t UnixMillis() const { return millis_; }

  int Year() const;
  // From 1.
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  // 0 is Sunday.
  int DayOfWeek() const;
  int Hour() const { return static_cast<int>(MillisOfDay() / kMillisPerHour); }
  int Minute() const { return static_cast<int>(MillisOfDay() / kMillisPerMinute % 60); }
  int Second() const { return static_cast<int>(MillisOfDay() / kMillisPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(MillisOfDay() % kMillisPerSecond); }

  DateTime AddMillis(int64_t millis) const { return FromUnixMillis(millis_ + millis, kind_); }
  // A day that the new month lacks becomes its last day.
  DateTime AddMonths(int64_t months) const;
  // By the device's zone, daylight saving included. The result stays within the range.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  bool operator==(const DateTime&) const = default;

 private:
  int64_t MillisOfDay() const { return (millis_ - kMinMillis) % kMillisPerDay; }

  int64_t millis_ = 0;
  Kind kind_ = Kind::Utc;
};

}  // namespace velmo
