/*
 * Turns durations in seconds and timestamps in milliseconds into text. Durations are split into
 * units by integer division, with divisors derived from DateTime's millisecond counts. Dates pass
 * through local time and have the letter groups of a pattern replaced. Nothing is kept between
 * calls.
 */
#include "framework/base/DateTime.h"
#include "framework/text/Language.h"
#include "park/util/Lib.h"

namespace merrow {

namespace {

constexpr int64_t kSecondsPerMinute = DateTime::kMillisPerMinute / DateTime::kMillisPerSecond;
constexpr int64_t kSecondsPerHour = DateTime::kMillisPerHour / DateTime::kMillisPerSecond;
constexpr int64_t kSecondsPerDay = DateTime::kMillisPerDay / DateTime::kMillisPerSecond;
constexpr int64_t kMinutesPerHour = kSecondsPerHour / kSecondsPerMinute;
constexpr int64_t kHoursPerDay = kSecondsPerDay / kSecondsPerHour;

// The sign goes in front of the padding and is not counted in the digits: -5 with two digits gives
// -05. Longer numbers are not cut.
String ZeroFilled(int64_t value, int digits) {
  return Concat(value < 0 ? "-" : "", Concat(std::abs(value)).PadLeft(digits, u'0'));
}

}  // namespace

// Hours do not wrap at a day: 90061 seconds give 25:01:01.
String Lib::TimeToString(int64_t timeSeconds) {
  return Concat(ZeroFilled(timeSeconds / kSecondsPerHour, 2), u':',
                ZeroFilled(timeSeconds / kSecondsPerMinute % kMinutesPerHour, 2), u':',
                ZeroFilled(timeSeconds % kSecondsPerMinute, 2));
}

// Units with a count of zero are left out, so 90000 seconds give 1日1時間.
String Lib::SecondsToString(int64_t timeSeconds) {
  const std::pair<String, int64_t> pieces[] = {{u"<0>日", timeSeconds / kSecondsPerDay},
                                               {u"<0>時間", timeSeconds / kSecondsPerHour % kHoursPerDay},
                                               {u"<0>分", timeSeconds / kSecondsPerMinute % kMinutesPerHour}};
  StringBuilder text;
  for (const auto& [unit, count] : pieces) {
    if (count >= 1) text.Append(Language::LT(unit, count));
  }
  const int64_t seconds = timeSeconds % kSecondsPerMinute;
  // Zero seconds are written only when the text would otherwise be empty: 0 gives 0秒, but 3600
  // gives 1時間 alone.
  if (seconds >= 1 || (seconds == 0 && text.Length() == 0)) text.Append(Language::LT(u"<0>秒", seconds));
  return text.ToString();
}

String Lib::FormatDateString(int64_t timeVal, const String& format) {
  const DateTime time = DateTime::FromUnixMillis(timeVal - timeVal % DateTime::kMillisPerSecond).ToLocalTime();
  const std::pair<String, int> fields[] = {{u"yyyy", time.Year()}, {u"MM", time.Month()},  {u"dd", time.Day()},
                                           {u"HH", time.Hour()},   {u"mm", time.Minute()}, {u"ss", time.Second()}};
  String text = format;
  // The case of the letters matters, MM being the month and mm the minute. The width comes from
  // the letter group, so May becomes 05.
  for (const auto& [letters, value] : fields) text = text.Replace(letters, ZeroFilled(value, letters.Length()));
  return text;
}

}  // namespace merrow
