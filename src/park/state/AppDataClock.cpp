/*
 * Reads two clocks for AppData: real time, taken in milliseconds from ClockTime and split into
 * calendar fields, and the game's own time, held in save slots. GetTimeMillis applies the debug
 * shift, so the calendar getters that take no time of their own see it too. A time of -1 means the
 * clock is unknown.
 */
#include "framework/base/ClockTime.h"
#include "framework/base/DateTime.h"
#include "framework/base/JCalendar.h"
#include "framework/data/Config.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/util/Define.h"

namespace merrow {
namespace {

// Percent.
constexpr int kDayRate = 100;
constexpr int kSleepRate = 500;

constexpr int64_t kUnknownTime = -1;
// The debug shift of the clock counts its years in whole days.
constexpr int64_t kDaysPerShiftYear = 365;

int CalendarField(int field, int64_t timeMillis = AppData::GetTimeMillis()) {
  const Ref<JCalendar> calendar = JCalendar::GetInstance();
  calendar->SetTimeInMillis(timeMillis);
  return calendar->Get(field);
}

}  // namespace

String AppData::GetSeasonName(int season) {
  return season >= 0 && season < SEASON_END ? String(Define::SEASON_NAMES[season]) : String(u"");
}

bool AppData::IsHourBetween(int from, int to) const {
  const int hour = GetHour();
  // The span includes from and excludes to. When from is not below to it wraps past midnight: 22
  // to 6 accepts 23 and 5 but not 6, and equal bounds accept every hour.
  return from < to ? hour >= from && hour < to : hour >= from || hour < to;
}

int AppData::GetTimeZone(int hour) {
  // Bounds are tested from the latest down, so the later tests need only a lower limit.
  if (hour < HOUR_EARLY_MORNING || hour >= HOUR_MIDNIGHT) return TIME_ZONE_MIDNIGHT;
  if (hour >= HOUR_NIGHT) return TIME_ZONE_NIGHT;
  if (hour >= HOUR_EVENING) return TIME_ZONE_EVENING;
  if (hour >= HOUR_DAYTIME) return TIME_ZONE_DAYTIME;
  return hour >= HOUR_MORNING ? TIME_ZONE_MORNING : TIME_ZONE_EARLY_MORNING;
}

int AppData::GetAddTimeRate(int timeZone) {
  return timeZone >= TIME_ZONE_MORNING && timeZone <= TIME_ZONE_NIGHT ? kDayRate : kSleepRate;
}

int64_t AppData::GetTimeMillis() {
  const int64_t now = ClockTime::GetTime();
  if (!Config::DEBUG || now == kUnknownTime) return now;
  // Years become days first: 1 year and 2 days give 367 days. The sum is 64-bit because 25 days in
  // milliseconds already exceed an int.
  const int64_t days = int64_t{debugRealTimeChangeYears} * kDaysPerShiftYear + debugRealTimeChangeDays;
  return now + days * DateTime::kMillisPerDay + int64_t{debugRealTimeChangeHours} * DateTime::kMillisPerHour +
         int64_t{debugRealTimeChangeMinutes} * DateTime::kMillisPerMinute;
}

int64_t AppData::GetTimeSeconds() {
  const int64_t millis = GetTimeMillis();
  // The unknown time needs its own case, because -1 / 1000 would truncate to 0 and look like a
  // real time.
  return millis == kUnknownTime ? kUnknownTime : millis / DateTime::kMillisPerSecond;
}

int AppData::GetRealYear() { return CalendarField(JCalendar::YEAR); }

int AppData::GetRealMonth() { return CalendarField(JCalendar::MONTH) + 1; }

int AppData::GetRealDay(int64_t timeMillis) { return CalendarField(JCalendar::DAY_OF_MONTH, timeMillis); }

int AppData::GetRealDayOfWeek() { return CalendarField(JCalendar::DAY_OF_WEEK); }

int AppData::GetRealHour() { return CalendarField(JCalendar::HOUR_OF_DAY); }

int AppData::GetRealMinute() { return CalendarField(JCalendar::MINUTE); }

int AppData::GetTime() const { return Int(SAVEI_TIME); }
int AppData::GetSeason() const { return Int(SAVEI_SEASON); }
int AppData::GetYear() const { return Int(SAVEI_YEAR); }
void AppData::AddYear(int year) { Int(SAVEI_YEAR) += year; }
int AppData::GetAddClock() const { return CheckStartFlag(StartFlag::TimeStop) ? 0 : GetAddTime(); }

}  // namespace merrow
