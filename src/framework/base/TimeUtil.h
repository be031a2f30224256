#pragma once

#include <cstdint>

#include "framework/base/Calendar.h"
#include "framework/base/JTimeZone.h"
#include "framework/base/TimeElements.h"

namespace velmo {

// The present time, calendar conversions, and durations as the player reads them.
// Times are milliseconds, and a negative one counts as 0. Usable from any thread.
class TimeUtil {
 public:
  TimeUtil() = delete;

  // ClockTime plus TimeOffset.
  static int64_t GetTimeMillis();
  static int64_t TimeOffset();
  static void SetTimeOffset(int64_t offset);
  // Milliseconds since the first call.
  static float GetTimeMillisF();

  // The zone of the conversions below: the device's, until another is set.
  static Ref<JTimeZone> TimeZone();
  static void SetTimeZone(Ref<JTimeZone> zone);
  static Calendar GetCalendar(int64_t time = GetTimeMillis());
  // Months count from 1.
  static int64_t GetCalendarTime(int year, int month, int day, int hour, int minute, int second, int ms);

  static TimeElements GetTimeElements(int64_t time);
  // The two largest units in words, or "1d 01:02:03".
  static String GetTimeText(int64_t time, bool digital = false);
  // "1:05". `hour` and `minute` show that unit even when it is 0.
  static String GetTimeDigital(int64_t time, bool hour, bool minute);
  // At most `unitMax` consecutive units, rounded up. `fig` keeps units of 0, and pads the later ones with `fill`.
  static String GetTimeTextUnit(int64_t time, bool useDay, int unitMax, bool fig, char16_t fill);
  // A clock's field, padded to two digits: 7 is "07".
  static String TwoDigits(int64_t value);
};

}  // namespace velmo
