/*
 * Checks how texts are split, joined, padded, filled in and decoded, mostly by comparing whole
 * results. Lists are joined with a bar, so that empty parts stay visible. Only the switch for
 * doubled endings is kept between calls, and its test resets it.
 */
#include <gmock/gmock.h>

#include "framework/base/ScopeGuard.h"
#include "framework/data/Extensions.h"
#include "framework/data/StringUtil.h"
#include "support/HexBytes.h"

namespace velmo {
namespace {

String Parts(const Array<String>& parts) { return String::Join(u"|", parts); }

TEST(StringUtil, Splits) {
  EXPECT_EQ(Parts(StringUtil::Split(u"a, b,,c,", u",")), u"a|b||c|");
  EXPECT_EQ(Parts(StringUtil::Split(u"a, b, ,c,", u",", true)), u"a|b|c");
  // The carriage return goes even without trimming, while the space stays.
  EXPECT_EQ(Parts(StringUtil::Split(u"a \r\nb\n", u"\n", false, false, false)), u"a |b|");
  // An escaped comma does not split. The unknown escape \q and the lone backslash at the end
  // vanish.
  EXPECT_EQ(Parts(StringUtil::Split(uR"(a\,b,c\\,d\q\te\)", u",", false, false, true)), u"a,b|c\\|d\te");
  EXPECT_EQ(StringUtil::Split(nullptr, u",").Length(), 0);
  EXPECT_THAT(StringUtil::SplitIntegers(u"1, -2,,3", u","), testing::ElementsAre(1, -2, 3));
}

TEST(StringUtil, JoinsAndPadsByUtf8Bytes) {
  // The empty text at the front brings no comma, but the null in the middle keeps its place.
  EXPECT_EQ(StringUtil::Join(u",", u"", 1, Array<int>{2, 3}, nullptr, 4), u"1,2,3,,4");
  EXPECT_EQ(StringUtil::Format(7, 3, u'0'), u"007");
  EXPECT_EQ(StringUtil::FormatString(u"あ", 5, u' ', true), u"あ  ");
  // The wide space takes three bytes, so one gives 4 and two give 7, the first total that reaches
  // 5.
  EXPECT_EQ(StringUtil::FormatString(u"7", 5, u'　'), u"　　7");
  EXPECT_EQ(StringUtil::ToWideString(u"A b"), u"Ａ ｂ");
  EXPECT_EQ(Extensions::ToString(3.14159, 4, 2), u"   3.14");
  // Digits are cut, not rounded, and the double nearest to 2.05 lies just below it.
  EXPECT_EQ(Extensions::ToString(2.05, 1, 2), u"2.04");
  EXPECT_EQ(Extensions::ToString(-0.25, 3, 2), u" -0.25");
  EXPECT_EQ(Extensions::ToString(7.9, 3, 0), u"  7");
  EXPECT_EQ(Extensions::GetDecimals(-1.25), -0.25);
}

TEST(StringUtil, FillsPlaceholders) {
  // Text that was put in is not searched again.
  EXPECT_EQ(StringUtil::Replace(u"aa", u"a", u"ba"), u"baba");
  EXPECT_EQ(StringUtil::Replace(u"<0>-<1>-<2>", u"x\t"), u"x--<2>");
  const ScopeGuard restore([] { StringUtil::SetSanSanRemove(false); });
  StringUtil::SetSanSanRemove(true);
  EXPECT_EQ(StringUtil::Replace(u"<0></co>さん", u"Aさん"), u"Aさん</co>");
  EXPECT_EQ(StringUtil::Replace(u"さんさん<0>さん", u"Aさん"), u"さんさんAさんさん");
}

TEST(StringUtil, DetectsEncodings) {
  const struct {
    const char* bytes;
    String code, text;
  } kCases[] = {{"", u"UTF-8", u""},
                {"E38182", u"UTF-8", u"あ"},
                {"EFBBBF 61", u"UTF-8", u"a"},
                {"EFBFBD E38182", u"UTF-8", u"\uFFFDあ"},
                {"82A0", u"Shift_JIS", u"あ"}};
  for (const auto& [bytes, code, text] : kCases) {
    EXPECT_EQ(StringUtil::GetCode(FromHex(bytes)), code) << bytes;
    EXPECT_EQ(StringUtil::GetString(FromHex(bytes)), text) << bytes;
  }
}

}  // namespace
}  // namespace velmo
