/*
 * Checks small helpers against answers worked out by hand: time and date text, ratios, sorting,
 * layout and clipping, links, serial numbers and animation curves. Each test calls
 * stateless-looking functions directly, so most can be read on their own. The exceptions set
 * something first: the duration texts need Japanese chosen, and the links are built from a product
 * number and a host. Most cases sit at an edge, such as zero, a negative, a full cap or a frame
 * outside the run.
 */
#include <gtest/gtest.h>

#include "park/util/Easing.h"
#include "park/util/Lib.h"
#include "park/util/MatrixUtil.h"
#include "park/util/ParkUtil.h"
#include "support/LanguageFixture.h"

namespace merrow {

TEST(LibTest, WritesDurationsAndDates) {
  const ScopedLanguage language("ja");
  // Hours are not carried into days: 360,061 is 100 * 3600 + 61.
  EXPECT_EQ(Lib::TimeToString(360'061), u"100:01:01");
  // Units that come to zero are left out, so 3605 has no minutes. Zero itself still needs a text,
  // while a negative gives an empty one.
  const std::pair<int, String> durations[] = {
      {90'061, u"1日1時間1分1秒"}, {86'400, u"1日"}, {3605, u"1時間5秒"}, {0, u"0秒"}, {-5, u""}};
  for (const auto& [seconds, text] : durations) EXPECT_EQ(Lib::SecondsToString(seconds), text);
  // The middle of June 2001, so that the time zone makes no difference.
  EXPECT_EQ(Lib::FormatDateString(992'606'407'999, u"yyyy-MM ss"), u"2001-06 07");
}

TEST(LibTest, RatiosSortsAndArrays) {
  EXPECT_EQ(Lib::GetRatio(50, 200), 25);
  EXPECT_EQ(Lib::GetRatio(300.5, 200.0), 100);
  EXPECT_EQ(Lib::GetRatio(80, 100, 150), 150);
  // The low 32 bits of this value are all zero, so narrowing it to int would give 0 instead of the
  // cap of 100.
  EXPECT_EQ(Lib::GetRatio(int64_t{1} << 40, 100), 100);
  EXPECT_EQ(Lib::ConvertToPointNumberStr(7), u"0.07");
  List<int> list{1, 3, 2};
  EXPECT_EQ(Lib::Sort(true, list, [](int value) { return value; }), (List<int>{3, 2, 1}));
  // Eight ones with one replaced by 5 sum to 12; rows sharing storage would count the 5 more than
  // once.
  const auto cube = Lib::CreateIntTripleArray(2, 2, 2, 1);
  cube[0][0][0] = 5;
  EXPECT_EQ(Lib::SumIntDoubleArray(cube[0]) + Lib::SumIntDoubleArray(cube[1]), 12);
}

TEST(LibTest, PlacesAndClips) {
  EXPECT_EQ(Lib::GetAnchorPos(10, 10, 0, 0, 100, 50, 2 + 64), Point(45, 40));
  EXPECT_EQ(Lib::ClipArea(0, 0, 100, 100, 90, -10, 20, 20), Rect(90, 0, 10, 10));
  // The right edge is exclusive: a rectangle starting at x = 100 has nothing inside a width of
  // 100.
  EXPECT_FALSE(Lib::ClipArea(0, 0, 100, 100, 100, 0, 5, 5));
  // Counted in half-width columns: the Latin letter and half-width kana take one each, the
  // full-width kana two.
  EXPECT_EQ(Lib::GetStringLength(u"Aｱあ"), 4);

  float x = 10, y = 0;
  MatrixUtil::SkewRotate(45, 0).MapPoints(x, y);
  EXPECT_NEAR(x, 10, 0.01);
  EXPECT_NEAR(y, 55, 0.01);
}

TEST(LibTest, BuildsLinks) {
  const ScopedValue<int> product(Config::PID, 42);
  Lib::SetHost(u"example.org/");
  EXPECT_EQ(Lib::GetScriptUrl(u"s"), u"http://example.org/android/gm42/cgi/s");
  EXPECT_EQ(Lib::GetStoreLink(u"a.b", u"c.d", u"e"),
            u"market://details?id=a.b&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3Dd_e"
            u"%26utm_campaign%3Dbanner");
}

TEST(ParkUtilTest, SerialNumbersDecodeToTheirMinute) {
  const int serial = ParkUtil::MakeSerialNumber(3, 2, 45'000);
  // The number equals (3 * 4 + 2) * 4096 + 750, where 750 is 45'000 / 60.
  EXPECT_EQ(serial, 58'094);
  EXPECT_EQ(ParkUtil::YearOfSerial(serial), 3);
  EXPECT_EQ(ParkUtil::SeasonOfSerial(serial), 2);
  EXPECT_EQ(ParkUtil::MinuteOfSerial(serial), 750);
}

TEST(EasingTest, CurvesPassThroughTheirKnownPoints) {
  const struct {
    float (*curve)(float, float, int, int);
    int frame;
    float expected;
  } cases[] = {{Easing::BackOut, 1, 40.88f},   {Easing::BackOut, 6, 109.94f},  {Easing::BackIn, 4, -9.94f},
               {Easing::CubicInOut, 4, 25.6f}, {Easing::CubicInOut, 6, 74.4f}, {Easing::SineInOut, 5, 50},
               {Easing::ElasticOut, 1, 125},   {Easing::ElasticIn, 9, -25}};
  for (const auto& [curve, frame, expected] : cases) {
    EXPECT_NEAR(curve(0, 100, 10, frame), expected, 0.01);
    // A negative frame gives the start, and a length of zero gives the end without dividing by it.
    EXPECT_EQ(curve(0, 100, 10, -1), 0);
    EXPECT_EQ(curve(0, 100, 0, 0), 100);
  }
  // Frames past the end are not clamped: at twice the length the cubic gives (2 - 1)^3 + 1 = 2,
  // twice the distance.
  EXPECT_EQ(Easing::CubicOut(0, 100, 10, 20), 200);
  EXPECT_EQ(Easing::Parabola(20, 10, 11), -8);
  EXPECT_EQ(Lib::SinCurve(10, 20, 10), 10);
  EXPECT_EQ(Lib::Easing2(0, 100, 20, 15, 0), 50);
}

}  // namespace merrow
