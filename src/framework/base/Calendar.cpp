/*
 * Converts between JCalendar and the compact value type. Set passes the parts through a temporary
 * JCalendar, which rolls them over, and then copies all of them back, so the weekday is worked out
 * anew with the date.
 */
#include "framework/base/Calendar.h"

#include "framework/base/JCalendar.h"
#include "framework/base/TimeUtil.h"

namespace velmo {

Calendar::Calendar(const JCalendar& cal)
    : year_(static_cast<int16_t>(cal.Get(JCalendar::YEAR))),
      month_(static_cast<int8_t>(cal.Get(JCalendar::MONTH) + 1)),
      day_(static_cast<int8_t>(cal.Get(JCalendar::DATE))),
      hour_(static_cast<int8_t>(cal.Get(JCalendar::HOUR_OF_DAY))),
      minute_(static_cast<int8_t>(cal.Get(JCalendar::MINUTE))),
      second_(static_cast<int8_t>(cal.Get(JCalendar::SECOND))),
      milisecond_(static_cast<int16_t>(cal.Get(JCalendar::MILLISECOND))),
      deyOfWeek_(static_cast<int8_t>(cal.Get(JCalendar::DAY_OF_WEEK) - JCalendar::SUNDAY)) {}

void Calendar::Set(int year, int month, int day, int hour, int minute, int second, int milisecond) {
  JCalendar cal;
  // JCalendar counts months from 0: month 13 of 2023 goes in as 12 and comes back as month 1 of
  // 2024.
  cal.Set(year, month - 1, day, hour, minute, second);
  cal.Set(JCalendar::MILLISECOND, milisecond);
  *this = Calendar(cal);
}

int64_t Calendar::GetTime() const {
  return TimeUtil::GetCalendarTime(year_, month_, day_, hour_, minute_, second_, milisecond_);
}

}  // namespace velmo
