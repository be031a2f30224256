/*
 * Works out calendar parts from a millisecond count and moves dates by months and between zones.
 * The count is the only stored form of the date; for a local time it already includes the zone's
 * offset. New values pass through FromUnixMillis, which refuses what lies outside the range, but
 * zone conversions clamp first and so do not throw at the edges.
 */
#include "framework/base/DateTime.h"

#include <algorithm>
#include <chrono>

#include "framework/base/Exception.h"
#include "platform/TimeZones.h"

namespace velmo {
namespace {

namespace chrono = std::chrono;

constexpr int kMonthsPerYear = 12;
constexpr int kLastYear = 9999;

[[noreturn]] void ThrowOutsideYears() {
  throw ArgumentOutOfRangeException(u"The date lies outside the years 1 to 9999");
}

chrono::sys_days DayOf(int64_t millis) {
  // Rounds down, not towards zero: -1 ms belongs to 31 December 1969, where a plain division would
  // give 1 January 1970.
  return chrono::floor<chrono::days>(chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(millis)));
}

chrono::year_month_day DateOf(int64_t millis) { return DayOf(millis); }

DateTime Clamped(int64_t millis, DateTime::Kind kind) {
  return DateTime::FromUnixMillis(std::clamp(millis, DateTime::kMinMillis, DateTime::kMaxMillis), kind);
}

}  // namespace

DateTime DateTime::FromUnixMillis(int64_t millis, Kind kind) {
  if (millis < kMinMillis || millis > kMaxMillis) ThrowOutsideYears();
  DateTime time;
  time.millis_ = millis;
  time.kind_ = kind;
  return time;
}

int DateTime::Year() const { return static_cast<int>(DateOf(millis_).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(DateOf(millis_).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(DateOf(millis_).day())); }

int DateTime::DayOfYear() const {
  const chrono::sys_days newYear = DateOf(millis_).year() / chrono::January / 1;
  // 1 January is 0 days from itself, hence the 1 added to count from 1.
  return static_cast<int>((DayOf(millis_) - newYear).count()) + 1;
}

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(millis_)).c_encoding()); }

DateTime DateTime::AddMonths(int64_t months) const {
  // Counts whole months, so that a carry over years needs no special case. January 2023 plus 1
  // gives 2023 * 12 + 0 + 1 = 24277, which splits into year 2023 and remainder 1, February.
  const int64_t sinceYearZero = Year() * kMonthsPerYear + (Month() - 1) + months;
  const int64_t year = sinceYearZero / kMonthsPerYear;
  // Also catches negative sums, whose quotient is 0 or less, before the remainder is used as a
  // month.
  if (year < 1 || year > kLastYear) ThrowOutsideYears();

  const auto month = chrono::year(static_cast<int>(year)) / static_cast<int>(sinceYearZero % kMonthsPerYear + 1);
  // 31 January plus one month takes the smaller of 31 and 28, so 28 February 2023.
  const chrono::sys_days day = month / std::min(DateOf(millis_).day(), (month / chrono::last).day());
  // Adds whole days only, which keeps the time of day and the kind.
  return AddMillis((day - DayOf(millis_)).count() * kMillisPerDay);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == Kind::Utc) return *this;
  // The offset belongs to the instant being sought, so a first guess at that instant picks it.
  const TimeZones& zones = TimeZones::Current();
  return Clamped(millis_ - zones.LocalOffsetAt(millis_ - zones.LocalOffsetAt(millis_)), Kind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  // A UTC count is the instant itself, so one lookup of the offset is enough here.
  return kind_ == Kind::Local ? *this : Clamped(millis_ + TimeZones::Current().LocalOffsetAt(millis_), Kind::Local);
}

}  // namespace velmo
