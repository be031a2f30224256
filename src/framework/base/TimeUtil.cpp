/*
 * Supplies an adjustable present time, calendar conversions in a shared time zone, and durations
 * as text. The text methods first split the time into whole units through one helper type, then
 * choose which units to print; worded forms go through Language, while digital ones are built
 * directly. The clock offset and the zone are shared by all threads, one as an atomic and the
 * other behind a mutex, so a change affects later calls everywhere.
 */
#include "framework/base/TimeUtil.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>

#include "framework/base/ClockTime.h"
#include "framework/base/JCalendar.h"
#include "framework/base/Stopwatch.h"
#include "framework/text/Language.h"

namespace velmo {
namespace {

std::atomic<int64_t> timeOffset = 0;
std::mutex zoneLock;
// Guarded by zoneLock. Null means that the next TimeZone call looks up the default, so setting a
// null zone goes back to it.
Ref<JTimeZone> calendarZone;

enum Unit { kDay, kHour, kMinute, kSecond, kUnitCount };

String UnitText(int unit, const String& count) {
  static const String kTexts[] = {u"<0>日", u"<0>時間", u"<0>分", u"<0>秒"};
  return Language::LT(kTexts[unit], count);
}

// The wording of a unit that follows the one above it.
String FollowingUnitText(int unit, int64_t count) {
  // The table starts at hours, as nothing stands above days; `unit` must be kHour or later.
  static const String kTexts[] = {u"と<0>時間", u"と<0>分", u"と<0>秒"};
  return Language::LT(kTexts[unit - kHour], Concat(count));
}

// A duration in whole days, hours, minutes and seconds. Without days, the hours go above 23.
class Duration {
 public:
  // Whole seconds are handed down from unit to unit: 3,725,000 ms gives 1 hour and leaves 125
  // seconds, then 2 minutes and 5 seconds. Part seconds are dropped. Without days the loop skips
  // kDay, whose size of 0 would be a division by zero.
  explicit Duration(int64_t millis, bool useDay = true) : size_{useDay ? 86400 : 0, 3600, 60, 1} {
    int64_t seconds = std::max<int64_t>(millis, 0) / DateTime::kMillisPerSecond;
    for (int unit = useDay ? kDay : kHour; unit < kUnitCount; ++unit) {
      count_[unit] = seconds / size_[unit];
      rest_[unit] = seconds;
      seconds %= size_[unit];
    }
  }

  int64_t operator[](int unit) const { return count_[unit]; }

  // The largest unit that is not 0; the second when all are.
  int FirstUnit() const {
    int unit = kDay;
    while (unit < kSecond && count_[unit] == 0) ++unit;
    return unit;
  }

  // Raises the last of `unitMax` units while something below it would be lost.
  void RoundUpTo(int unitMax) {
    if (unitMax < 1 || unitMax > kUnitCount) return;
    // With two units, 1 h 59 min 30 s ends at the minutes, which cover 3540 of the 3570 seconds
    // left. They rise to 60, a full hour, so they carry and leave 2 h 0 min. A carry can also make
    // a larger unit the first one, which moves the last one up, so each pass looks it up again.
    for (;;) {
      const int last = FirstUnit() + unitMax - 1;
      if (last >= kUnitCount || count_[last] * size_[last] >= rest_[last]) return;
      ++count_[last];
      // Without days the size above hours is 0, so 24 hours stay hours.
      if (last > kDay && size_[last - 1] > 0 && count_[last] * size_[last] >= size_[last - 1]) {
        ++count_[last - 1];
        count_[last] = 0;
        // Clearing the remainder too stops the next pass from raising this unit again.
        rest_[last] = 0;
      }
    }
  }

 private:
  std::array<int64_t, kUnitCount> size_;  // Seconds in each unit.
  std::array<int64_t, kUnitCount> count_{};
  std::array<int64_t, kUnitCount> rest_{};  // Seconds left when each unit is reached.
};

// "01:02:03", with "1d " in front from a day on.
String FullDigitalText(const Duration& time) {
  const String clock = Concat(TimeUtil::TwoDigits(time[kHour]), u':', TimeUtil::TwoDigits(time[kMinute]), u':',
                              TimeUtil::TwoDigits(time[kSecond]));
  return time[kDay] > 0 ? Concat(time[kDay], u"d ", clock) : clock;
}

}  // namespace

int64_t TimeUtil::GetTimeMillis() { return ClockTime::GetTime() + timeOffset; }

int64_t TimeUtil::TimeOffset() { return timeOffset; }

void TimeUtil::SetTimeOffset(int64_t offset) { timeOffset = offset; }

float TimeUtil::GetTimeMillisF() {
  // Initialised once even when threads race, and started inside the initialiser, so the first
  // caller sets the zero point.
  static const Stopwatch sinceFirstCall = [] {
    Stopwatch stopwatch;
    stopwatch.Start();
    return stopwatch;
  }();
  return static_cast<float>(sinceFirstCall.ElapsedTicks()) * 1000 / static_cast<float>(Stopwatch::Frequency);
}

Ref<JTimeZone> TimeUtil::TimeZone() {
  std::lock_guard lock(zoneLock);
  if (!calendarZone) calendarZone = JTimeZone::GetDefault();
  return calendarZone;
}

void TimeUtil::SetTimeZone(Ref<JTimeZone> zone) {
  std::lock_guard lock(zoneLock);
  calendarZone = std::move(zone);
}

Calendar TimeUtil::GetCalendar(int64_t time) {
  JCalendar cal(TimeZone());
  cal.SetTimeInMillis(std::max<int64_t>(time, 0));
  return Calendar(cal);
}

int64_t TimeUtil::GetCalendarTime(int year, int month, int day, int hour, int minute, int second, int ms) {
  JCalendar cal(TimeZone());
  cal.SetTimeInMillis(GetTimeMillis());
  // JCalendar counts months from 0. This Set takes no milliseconds, so they are written
  // separately; otherwise those of the present time would remain.
  cal.Set(year, month - 1, day, hour, minute, second);
  cal.Set(JCalendar::MILLISECOND, ms);
  return cal.GetTimeInMillis();
}

TimeElements TimeUtil::GetTimeElements(int64_t time) { return TimeElements(std::max<int64_t>(time, 0)); }

String TimeUtil::GetTimeText(int64_t time, bool digital) {
  const Duration duration(time);
  if (digital) return FullDigitalText(duration);
  const int first = duration.FirstUnit();
  const String text = UnitText(first, Concat(duration[first]));
  // Only the unit directly below is considered: 1 day and 5 minutes reads as 1 day, since its
  // hours are 0.
  if (first == kSecond || duration[first + 1] == 0) return text;
  return text + FollowingUnitText(first + 1, duration[first + 1]);
}

String TimeUtil::GetTimeDigital(int64_t time, bool hour, bool minute) {
  const Duration duration(time);
  const String seconds = TwoDigits(duration[kSecond]);
  // The flags matter only below a day. 5,000 ms reads "05", or "0:05" with `minute`, or "0:00:05"
  // with `hour`.
  if (duration[kDay] > 0) return FullDigitalText(duration);
  if (duration[kHour] != 0 || hour) return Concat(duration[kHour], u':', TwoDigits(duration[kMinute]), u':', seconds);
  if (duration[kMinute] != 0 || minute) return Concat(duration[kMinute], u':', seconds);
  return seconds;
}

String TimeUtil::GetTimeTextUnit(int64_t time, bool useDay, int unitMax, bool fig, char16_t fill) {
  Duration duration(time, useDay);
  duration.RoundUpTo(unitMax);

  const int first = duration.FirstUnit();
  String text = UnitText(first, Concat(duration[first]));
  // A skipped 0 still uses up a place. With three units and no `fig`, 1 day 5 min 10 s has been
  // rounded up to 6 minutes, skips the hours and ends there.
  for (int unit = first + 1; unit < kUnitCount && unit - first < unitMax; ++unit) {
    if (duration[unit] == 0 && !fig) continue;
    if (!Language::Japanese()) text += u' ';
    text += UnitText(unit, Concat(duration[unit]).PadLeft(fig ? 2 : 0, fill));
  }
  return text;
}

String TimeUtil::TwoDigits(int64_t value) { return Concat(value).PadLeft(2, u'0'); }

}  // namespace velmo
