#pragma once

#include "framework/base/JDate.h"
#include "framework/base/JTimeZone.h"

namespace velmo {

// Reads and changes a point in time as calendar fields, at a zone's fixed offset.
class JCalendar : public JObject {
 public:
  // The fields. Any other number is a NotSupportedException.
  static constexpr int YEAR = 1;
  static constexpr int MONTH = 2;
  static constexpr int DATE = 5;
  static constexpr int DAY_OF_MONTH = 5;
  static constexpr int DAY_OF_YEAR = 6;
  static constexpr int DAY_OF_WEEK = 7;
  static constexpr int AM_PM = 9;
  static constexpr int HOUR = 10;
  static constexpr int HOUR_OF_DAY = 11;
  static constexpr int MINUTE = 12;
  static constexpr int SECOND = 13;
  static constexpr int MILLISECOND = 14;

  // The values of DAY_OF_WEEK, MONTH and AM_PM.
  enum { SUNDAY = 1, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY };
  enum { JANUARY = 0, FEBRUARY, MARCH, APRIL, MAY, JUNE, JULY, AUGUST, SEPTEMBER, OCTOBER, NOVEMBER, DECEMBER };
  enum { AM = 0, PM };

  // A new calendar stands at the present moment.
  explicit JCalendar(Ref<JTimeZone> zone = JTimeZone::GetDefault()) : timezone_(std::move(zone)) {}
  static Ref<JCalendar> GetInstance(Ref<JTimeZone> zone = JTimeZone::GetDefault()) { return New<JCalendar>(zone); }

  int Get(int field) const;
  // A value beyond its field's range rolls over into the larger units.
  void Set(int field, int value);
  void Set(int year, int month, int date);
  void Set(int year, int month, int date, int hourOfDay, int minute);
  void Set(int year, int month, int date, int hourOfDay, int minute, int second);
  void Add(int field, int value) { Set(field, Get(field) + value); }
  // Goes to the start of the year 1.
  void Clear();

  // The getters hand out copies; the setters share what they are given.
  Ref<JDate> GetTime() const { return date_->Clone(); }
  void SetTime(Ref<JDate> date) { date_ = std::move(date); }
  Ref<JTimeZone> GetTimeZone() const { return timezone_->Clone(); }
  void SetTimeZone(Ref<JTimeZone> value) { timezone_ = std::move(value); }
  int64_t GetTimeInMillis() const { return date_->GetTime(); }
  void SetTimeInMillis(int64_t millis) { date_->SetTime(millis); }

  // These compare instants, and are false for anything but a calendar.
  bool After(const Object* when) const;
  bool Before(const Object* when) const;
  bool Equals(const Object* obj) const override;

  // Fills [YYYY] [YY] [MM] [M] [DD] [D] [HH] [H] [hh] [h] [ap] [mm] [m] [ss] [s] [ms], the weekdays [w] [wj] [we],
  // the zone names [tz] [tzs] [tzd], and [date] for the milliseconds since 1970.
  String GetString(const String& format) const;

 private:
  DateTime LocalTime() const { return date_->GetDateTime().AddMillis(timezone_->UtcOffset()); }

  Ref<JDate> date_ = New<JDate>();
  Ref<JTimeZone> timezone_;
};

}  // namespace velmo
