/*
 * Converts between a count of milliseconds and its days, hours, minutes, seconds and milliseconds;
 * the five-part Set goes through the total, so oversized parts carry upward.
 */
#include "framework/base/TimeElements.h"

#include "framework/base/DateTime.h"

namespace velmo {
namespace {

int64_t Total(int days, int hour, int minute, int second, int milisecond) {
  return days * DateTime::kMillisPerDay + hour * DateTime::kMillisPerHour + minute * DateTime::kMillisPerMinute +
         second * DateTime::kMillisPerSecond + milisecond;
}

}  // namespace

// Division truncates toward zero, so a negative total gives parts that are negative or zero.
// 90,000,000 becomes 1 day and 1 hour.
void TimeElements::Set(int64_t milis) {
  days_ = static_cast<int16_t>(milis / DateTime::kMillisPerDay);
  hour_ = static_cast<int8_t>(milis / DateTime::kMillisPerHour % 24);
  minute_ = static_cast<int8_t>(milis / DateTime::kMillisPerMinute % 60);
  second_ = static_cast<int8_t>(milis / DateTime::kMillisPerSecond % 60);
  milisecond_ = static_cast<int16_t>(milis % DateTime::kMillisPerSecond);
}

void TimeElements::Set(int days, int hour, int minute, int second, int milisecond) {
  Set(Total(days, hour, minute, second, milisecond));
}

int64_t TimeElements::GetTime() const { return Total(days_, hour_, minute_, second_, milisecond_); }

}  // namespace velmo
