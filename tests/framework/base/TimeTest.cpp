/*
 * Checks calendars, durations, time texts, locales and time zones against a stepped clock and a
 * fixed zone, so results do not depend on the machine. The fixture installs both and its
 * destructor removes them, along with the cached locale. JavaPlugin::Init has to run after
 * ENGINE_EDITOR changes, because it settles whether the device or the built-in fallbacks answer.
 * The clock that can be set runs in a child process, since setting it cannot be undone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "framework/base/ClockTime.h"
#include "framework/base/JCalendar.h"
#include "framework/base/JLocale.h"
#include "framework/base/JThread.h"
#include "framework/base/JavaPlugin.h"
#include "framework/base/ScopeGuard.h"
#include "framework/base/TimeUtil.h"
#include "framework/data/Config.h"
#include "framework/text/Language.h"
#include "platform/Clock.h"
#include "platform/Locale.h"
#include "platform/TimeZones.h"

namespace velmo {
namespace {

constexpr int64_t kMinute = 60'000;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kHalfPastNewYearInTokyo = 1'704'036'600'000;  // 2023-12-31 15:30 UTC

class TimeTest : public testing::Test {
 protected:
  TimeTest() {
    TimeZones::Install(std::make_unique<FixedTimeZones>(u"Asia/Tokyo"));
    TimeUtil::SetTimeZone(nullptr);
  }
  ~TimeTest() override {
    Clock::Install(nullptr);
    Locale::Install(nullptr);
    TimeZones::Install(nullptr);
    TimeUtil::SetTimeZone(nullptr);
    // The default locale is remembered once resolved, so it is dropped after the fixed one is
    // gone, or the next test would inherit it.
    JLocale::ForgetDefault();
    JavaPlugin::Init();
  }

  // As a member initialiser this runs before the constructor body, so the stepped clock is in
  // place when the zone is set.
  SteppedClock& clock = SteppedClock::InstallNew(kHalfPastNewYearInTokyo);
};

TEST_F(TimeTest, CalendarReadsAndFormatsLocalFields) {
  JCalendar calendar;
  // In UTC it is still Sunday, December 31. Tokyo is nine hours ahead, which makes it Monday and
  // the first day of the year.
  EXPECT_EQ(calendar.Get(JCalendar::DAY_OF_WEEK), JCalendar::MONDAY);
  EXPECT_EQ(calendar.Get(JCalendar::DAY_OF_YEAR), 1);
  EXPECT_EQ(calendar.GetString(u"[YYYY]/[MM]/[DD] [HH]:[mm]:[ss].[ms] [w][wj] [YY] [tz]"),
            u"2024/01/01 00:30:00.000 Mon.月 24 Asia/Tokyo");
  // Moves 00:30 to 12:30, and the twelve-hour field counts from 0 to 11, so noon is printed as
  // 0PM.
  calendar.Set(JCalendar::AM_PM, JCalendar::PM);
  EXPECT_EQ(calendar.GetString(u"[h][ap]"), u"0PM");
  // One millisecond before local midnight of 1970-01-01. Negative times must round down, or the
  // fields would land in the wrong second.
  calendar.SetTimeInMillis(-9 * kHour - 1);
  EXPECT_EQ(calendar.GetString(u"[YYYY]-[M]-[D] [H]:[m]:[s].[ms]"), u"1969-12-31 23:59:59.999");
  calendar.Clear();
  // The cleared time is the first instant of year 1 in UTC, which Tokyo shows as 9 o'clock.
  EXPECT_EQ(calendar.GetString(u"[YYYY]-[M]-[D] [H]"), u"0001-1-1 9");
}

TEST_F(TimeTest, CalendarRollsOverAndRefusesWhatItCannotHold) {
  JCalendar calendar;
  // The steps below build on each other. Changing the month or year shortens the day to fit,
  // January 31 becoming February 29. Days and hours carry over instead: day 31 of February 2024 is
  // March 2, day 0 is the last day of the month before, and hour 25 is 1 o'clock the next day.
  // Choosing Sunday from Saturday, March 1 goes back to February 23.
  calendar.Set(2024, JCalendar::JANUARY, 31);
  const struct {
    int field, value;
    String expected;
  } steps[] = {{JCalendar::MONTH, 1, u"24-2-29 0"},       {JCalendar::DATE, 31, u"24-3-2 0"},
               {JCalendar::DATE, 0, u"24-2-29 0"},        {JCalendar::YEAR, 2025, u"25-2-28 0"},
               {JCalendar::HOUR_OF_DAY, 25, u"25-3-1 1"}, {JCalendar::DAY_OF_WEEK, JCalendar::SUNDAY, u"25-2-23 1"},
               {JCalendar::MONTH, -1, u"24-12-23 1"}};
  for (const auto& step : steps) {
    calendar.Set(step.field, step.value);
    EXPECT_EQ(calendar.GetString(u"[YY]-[M]-[D] [H]"), step.expected);
  }
  const int64_t before = calendar.GetTimeInMillis();
  EXPECT_THROW(calendar.Set(3, 1), NotSupportedException);
  EXPECT_THROW(calendar.Set(JCalendar::YEAR, 10000), ArgumentOutOfRangeException);
  // A refused change must leave the calendar exactly as it was.
  EXPECT_EQ(calendar.GetTimeInMillis(), before);
}

TEST_F(TimeTest, ValueTypesNormalise) {
  Calendar date(2024, 1, 32, 0, 0, 0, 0);
  // January 32 becomes February 1, 2024, a Thursday, counted as 4 from Sunday 0.
  EXPECT_EQ(date.DeyOfWeek(), 4);
  // Moves forward to Sunday, February 4, unlike JCalendar, which goes back to the Sunday that
  // opens the week.
  date.SetDeyOfWeek(0);
  EXPECT_EQ(Concat(date.Month(), u'-', date.Day()), u"2-4");
  // Taking 30 minutes off gives local midnight on January 1, and February 4 is 31 + 3 = 34 days
  // later.
  EXPECT_EQ(date.GetTime(), kHalfPastNewYearInTokyo - 30 * kMinute + 34 * 24 * kHour);

  // One day, one hour, one minute, one second and one millisecond. Setting the hour to 25 carries
  // into the days and leaves hour 1, so the total grows by 24 hours.
  TimeElements duration(90'061'001);
  duration.SetHour(25);
  EXPECT_EQ(duration.Days(), 2);
  EXPECT_EQ(duration.GetTime(), 90'061'001 + 24 * kHour);
}

TEST_F(TimeTest, DigitalTexts) {
  EXPECT_EQ(TimeUtil::GetTimeText(90'061'000, true), u"1d 01:01:01");
  // A negative duration is shown as zero.
  EXPECT_EQ(TimeUtil::GetTimeText(-5, true), u"00:00:00");
  // The first flag forces the hours to appear. Without it the leading units that are zero are
  // dropped, down to bare seconds.
  EXPECT_EQ(TimeUtil::GetTimeDigital(5000, true, false), u"0:00:05");
  EXPECT_EQ(TimeUtil::GetTimeDigital(65'000, false, false), u"1:05");
  EXPECT_EQ(TimeUtil::GetTimeDigital(5000, false, false), u"05");
}

TEST_F(TimeTest, TextsInWordsRoundUp) {
  // Expected texts go through the same translation as the real ones, so the test holds in
  // whichever language is active.
  const auto lt = [](const String& text, const String& count) { return Language::LT(text, count); };
  const String gap = Language::Japanese() ? String(u"") : String(u" ");
  EXPECT_EQ(TimeUtil::GetTimeText(3'723'000), lt(u"<0>時間", u"1") + lt(u"と<0>分", u"2"));
  // The minute is left out once days are shown.
  EXPECT_EQ(TimeUtil::GetTimeText(24 * kHour + kMinute), lt(u"<0>日", u"1"));
  // The duration is 1 hour, 59 minutes and 30 seconds. Rounding the minutes up to 60 must carry
  // into the hours, giving 2 hours and not 1 hour 60 minutes.
  EXPECT_EQ(TimeUtil::GetTimeTextUnit(7'170'000, false, 2, false, u'0'), lt(u"<0>時間", u"2"));
  EXPECT_EQ(TimeUtil::GetTimeTextUnit(7'170'000, false, 2, true, u'0'),
            lt(u"<0>時間", u"2") + gap + lt(u"<0>分", u"00"));
  // A minute and a half rounds up to 2 here, but with 0 as the third argument it is cut to 1.
  EXPECT_EQ(TimeUtil::GetTimeTextUnit(90'000, false, 1, false, u'0'), lt(u"<0>分", u"2"));
  EXPECT_EQ(TimeUtil::GetTimeTextUnit(90'000, false, 0, false, u'0'), lt(u"<0>分", u"1"));
  EXPECT_EQ(TimeUtil::GetTimeTextUnit(49 * kHour, false, 1, false, u'0'), lt(u"<0>時間", u"49"));
  EXPECT_EQ(TimeUtil::GetTimeTextUnit(0, true, 3, true, u'0'), lt(u"<0>秒", u"0"));
}

TEST_F(TimeTest, DeviceAnswersAndTheirFallbacks) {
  const ScopedValue editor(Config::ENGINE_EDITOR, false);
  JavaPlugin::Init();
  const struct {
    std::optional<std::string> language, country;
    // An absent country falls back to JP, while an empty one means none and leaves the bare
    // language. Without a language the given country is ignored too, and the whole default is
    // used.
    String expected;
  } locales[] = {{"fr", "CA", u"fr-CA"}, {"ja", "", u"ja"}, {"en", {}, u"en-JP"}, {{}, "US", u"ja-JP"}};
  for (const auto& [language, country, expected] : locales) {
    Locale::Install(std::make_unique<FixedLocale>(language, country));
    JLocale::ForgetDefault();
    EXPECT_EQ(JLocale::GetDefault().ToString(), expected);
  }
  // The device's zone data gives -4 hours, where the built-in table tested below has -270 minutes
  // for the same name.
  EXPECT_EQ(JTimeZone(u"America/Caracas").UtcOffset(), -4 * kHour);
  EXPECT_EQ(JTimeZone::GetTimeZone(nullptr), nullptr);
}

// What was resolved before the configuration named a device is the fallback, and gives way to the device's answer.
TEST_F(TimeTest, DecidingOnTheDeviceResolvesTheLocaleAndLanguageAgain) {
  Locale::Install(std::make_unique<FixedLocale>("en", "US"));
  // Not const, because the test itself switches the flag halfway. The old value returns when the
  // scope ends.
  ScopedValue editor(Config::ENGINE_EDITOR, true);
  JavaPlugin::Init();
  EXPECT_EQ(JLocale::GetDefault().ToString(), u"ja-JP");
  EXPECT_EQ(Language::Get(), Language::JAPANESE);

  Config::ENGINE_EDITOR = false;
  JavaPlugin::Init();
  EXPECT_EQ(JLocale::GetDefault().ToString(), u"en-US");
  EXPECT_EQ(Language::Get(), Language::ENGLISH);
}

TEST_F(TimeTest, WithoutADeviceTheBuiltInTableAnswers) {
  const ScopedValue editor(Config::ENGINE_EDITOR, true);
  JavaPlugin::Init();
  // Offsets are in minutes, and a name the table does not know counts as UTC.
  const std::pair<String, int> minutes[] = {{u"Etc/GMT+12", -720},   {u"America/Caracas", -270}, {u"PST", -480},
                                            {u"Asia/Riyadh88", 187}, {u"Asia/Kathmandu", 345},   {u"Nowhere", 0}};
  for (const auto& [id, offset] : minutes) EXPECT_EQ(JTimeZone(id).UtcOffset(), offset * kMinute) << id;
}

TEST_F(TimeTest, SetClockIgnoresJumpsOfTheDeviceClock) {
  const auto play = [this] {
    // Set without a guard, since the process ends before anything could need the old value.
    Config::ENGINE_EDITOR = true;
    ClockTime::SetTime(5000, 10);
    // The set time is carried forward on a thread of its own, which a busy machine may leave waiting a long while.
    const auto reaches = [](int64_t time) {
      // Uses the real steady clock, because the stepped one stands still between the calls that
      // move it.
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
      while (ClockTime::GetTime() != time && std::chrono::steady_clock::now() < giveUp) JThread::Sleep(1);
      return ClockTime::GetTime() == time;
    };
    clock.AdvanceMillis(300);
    const bool follows = reaches(5300);
    clock.SetNowMillis(clock.NowMillis() + kHour);
    // The device clock leapt by an hour, yet the set time must move on by just one second, from
    // 5300 to 6300.
    const bool limited = reaches(6300);
    ClockTime::Destroy();
    // Ends the child at once, without running static destructors or the rest of the test, and
    // passes the result on as the exit code.
    std::_Exit(follows && limited ? 0 : 1);
  };
  // In a process of its own, since a clock that has been set stays so.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The threadsafe style starts the test program afresh for the child, so it does not inherit a
  // process in which other threads were running.
  EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace velmo
