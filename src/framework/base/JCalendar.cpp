/*
 * Turns a calendar's UTC instant into local fields and back by adding or taking off the zone's
 * offset. Get reads a field from the local time; Set measures how far that field is from the
 * wanted value, moves the local time by the difference and writes it back as UTC. The longer Set
 * forms chain the single-field one, so each step starts from the result of the step before.
 * Comparisons look at the instant and ignore the zone, while GetString fills a template from the
 * local time.
 */
#include "framework/base/JCalendar.h"

#include <algorithm>
#include <utility>

#include "framework/base/Exception.h"

namespace velmo {
namespace {

constexpr int kHoursPerHalfDay = 12;

// Moves a time by whole units of a supported field.
DateTime Moved(DateTime time, int field, int64_t units) {
  switch (field) {
    case JCalendar::YEAR:
      return time.AddMonths(units * 12);
    case JCalendar::MONTH:
      return time.AddMonths(units);
    case JCalendar::AM_PM:
      // Setting PM at 09:00 is one unit, so twelve hours are added and it becomes 21:00.
      return time.AddMillis(units * kHoursPerHalfDay * DateTime::kMillisPerHour);
    case JCalendar::HOUR:
    case JCalendar::HOUR_OF_DAY:
      return time.AddMillis(units * DateTime::kMillisPerHour);
    case JCalendar::MINUTE:
      return time.AddMillis(units * DateTime::kMillisPerMinute);
    case JCalendar::SECOND:
      return time.AddMillis(units * DateTime::kMillisPerSecond);
    case JCalendar::MILLISECOND:
      return time.AddMillis(units);
    // DATE, DAY_OF_YEAR and DAY_OF_WEEK all move by days. An unknown field does not get this far,
    // because Set calls Get first and that throws.
    default:
      return time.AddMillis(units * DateTime::kMillisPerDay);
  }
}

String Digits(int value, int width) { return Concat(value).PadLeft(width, u'0'); }

}  // namespace

int JCalendar::Get(int field) const {
  const DateTime local = LocalTime();
  switch (field) {
    case YEAR:
      return local.Year();
    case MONTH:
      // DateTime counts months from 1, the calendar from JANUARY = 0.
      return local.Month() - 1;
    case DATE:
      return local.Day();
    case DAY_OF_YEAR:
      return local.DayOfYear();
    case DAY_OF_WEEK:
      return SUNDAY + local.DayOfWeek();
    case AM_PM:
      return local.Hour() < kHoursPerHalfDay ? AM : PM;
    case HOUR:
      // Midnight and noon both read 0, and 13:00 reads 1; AM_PM tells the halves apart.
      return local.Hour() % kHoursPerHalfDay;
    case HOUR_OF_DAY:
      return local.Hour();
    case MINUTE:
      return local.Minute();
    case SECOND:
      return local.Second();
    case MILLISECOND:
      return local.Millisecond();
    default:
      throw NotSupportedException();
  }
}

void JCalendar::Set(int field, int value) {
  // Setting MONTH to 12 in March 2023 gives 12 - 2 = 10 units and lands in January 2024. The
  // difference is taken in 64 bits so that extreme values cannot overflow.
  const DateTime local = Moved(LocalTime(), field, int64_t{value} - Get(field));
  // The JDate is changed in place, so whoever passed it to SetTime sees the change too.
  date_->SetTime(local.UnixMillis() - timezone_->UtcOffset());
}

void JCalendar::Set(int year, int month, int date) {
  Set(YEAR, year);
  Set(MONTH, month);
  Set(DATE, date);
}

void JCalendar::Set(int year, int month, int date, int hourOfDay, int minute) {
  Set(year, month, date);
  Set(HOUR_OF_DAY, hourOfDay);
  Set(MINUTE, minute);
}

void JCalendar::Set(int year, int month, int date, int hourOfDay, int minute, int second) {
  Set(year, month, date, hourOfDay, minute);
  Set(SECOND, second);
}

void JCalendar::Clear() {
  const DateTime onDevice = DateTime::FromUnixMillis(DateTime::kMinMillis + timezone_->UtcOffset());
  // Equal offsets cancel out; max holds the result at the minimum when the device's offset is the
  // larger one.
  date_->SetTime(std::max(onDevice.UnixMillis() - JTimeZone::GetDefault()->UtcOffset(), DateTime::kMinMillis));
}

bool JCalendar::After(const Object* when) const {
  const auto* other = dynamic_cast<const JCalendar*>(when);
  return other && GetTimeInMillis() > other->GetTimeInMillis();
}

bool JCalendar::Before(const Object* when) const {
  const auto* other = dynamic_cast<const JCalendar*>(when);
  // Equal instants are neither before nor after each other.
  return other && other->After(this);
}

bool JCalendar::Equals(const Object* obj) const {
  const auto* other = dynamic_cast<const JCalendar*>(obj);
  return other && GetTimeInMillis() == other->GetTimeInMillis();
}

String JCalendar::GetString(const String& format) const {
  if (format.IsNull()) return nullptr;
  static constexpr const char* kWeekdays[] = {"Sun.", "Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat."};
  static constexpr char16_t kJapaneseWeekdays[] = u"日月火水木金土";
  const DateTime local = LocalTime();
  const TimeZoneInfo& zone = timezone_->GetTimeZoneInfo();
  const std::pair<String, String> placeholders[] = {
      {u"[YYYY]", Digits(local.Year(), 4)},
      {u"[YY]", Digits(local.Year() % 100, 2)},
      {u"[MM]", Digits(local.Month(), 2)},
      {u"[M]", Concat(local.Month())},
      {u"[DD]", Digits(local.Day(), 2)},
      {u"[D]", Concat(local.Day())},
      {u"[HH]", Digits(local.Hour(), 2)},
      {u"[H]", Concat(local.Hour())},
      {u"[hh]", Digits(local.Hour() % kHoursPerHalfDay, 2)},
      {u"[h]", Concat(local.Hour() % kHoursPerHalfDay)},
      {u"[ap]", local.Hour() < kHoursPerHalfDay ? String(u"AM") : String(u"PM")},
      {u"[mm]", Digits(local.Minute(), 2)},
      {u"[m]", Concat(local.Minute())},
      {u"[ss]", Digits(local.Second(), 2)},
      {u"[s]", Concat(local.Second())},
      {u"[ms]", Digits(local.Millisecond(), 3)},
      {u"[w]", Concat(kWeekdays[local.DayOfWeek()])},
      {u"[wj]", Concat(kJapaneseWeekdays[local.DayOfWeek()])},
      {u"[we]", Concat(kWeekdays[local.DayOfWeek()])},
      {u"[tz]", zone.id},
      {u"[tzs]", zone.standardName},
      {u"[tzd]", zone.displayName},
      {u"[date]", Concat(GetTimeInMillis())},
  };
  String text = format;
  // The brackets are part of the search text, so [M] does not match inside [MM]. Replacements run
  // in table order over the same text, so a placeholder inside an inserted value is filled too if
  // its entry comes later.
  for (const auto& [placeholder, value] : placeholders) text = text.Replace(placeholder, value);
  return text;
}

}  // namespace velmo
