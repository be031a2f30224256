/*
 * Checks the text helpers against exact results: decoding bytes, searching and changing case,
 * parsing and printing numbers, URL coding and regular expressions. Most cases sit at an edge,
 * such as a null text, a range limit, a value one step too large or a character outside the basic
 * plane. Boxed values and array copying are covered here as well.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/base/JByte.h"
#include "framework/base/JDouble.h"
#include "framework/base/JFloat.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLong.h"
#include "framework/base/JMath.h"
#include "framework/base/JString.h"
#include "framework/base/JSystem.h"
#include "framework/base/Regex.h"
#include "framework/base/StringEx.h"
#include "framework/base/URLDecoder.h"
#include "framework/base/URLEncoder.h"

namespace velmo {
namespace {

TEST(JStringTest, ByteOrderMarkIsSkippedOnlyInWholeArrays) {
  const Bytes marked{0xEF, 0xBB, 0xBF, 'a'};
  EXPECT_EQ(JString::New(marked), u"a");
  // Given an explicit range, even one that spans the whole array, the mark stays in the text as
  // U+FEFF.
  EXPECT_EQ(JString::New(marked, 0, 4), u"\uFEFFa");
  // An incomplete mark is not skipped, and its two bytes give a single replacement character.
  EXPECT_EQ(JString::New(Bytes{0xEF, 0xBB}), u"\uFFFD");
}

TEST(JStringTest, NamedEncodings) {
  // The low byte comes first and no byte order mark is needed: 42 30 is U+3042.
  EXPECT_EQ(JString::New(Bytes{0x42, 0x30}, u"UTF-16"), u"あ");
  EXPECT_TRUE(StringEx::GetBytes(u"あ", u"UTF-16").SequenceEqual({0x42, 0x30}));
  EXPECT_TRUE(StringEx::GetBytes(u"aあ", u"ASCII").SequenceEqual({'a', '?'}));
  // The escape sequence ESC $ B switches to two-byte characters and ESC ( B back to ASCII. Neither
  // appears in the text.
  EXPECT_EQ(JString::New(Bytes{0x1B, '$', 'B', 0x24, 0x22, 0x1B, '(', 'B'}, u"JIS"), u"あ");
  EXPECT_EQ(JString::New(Bytes::Empty(), u"ASCII"), u"");
  EXPECT_THROW(JString::New(Bytes{1}, u"no such"), ArgumentException);
}

TEST(JStringTest, ShiftJis) {
  // Two double-byte characters are followed by three single bytes: 5C stays a backslash, B1 is a
  // half-width katakana and 1A passes through.
  EXPECT_EQ(JString::New(Bytes{0x82, 0xA0, 0x81, 0x60, 0x5C, 0xB1, 0x1A}, u"shift_jis"), u"あ\uFF5E\\ｱ\x1A");
  // The decoder turns this pair into a null character and an @, although GetUnicode below has a
  // character for the same code. The expected null is built by count, since it would end a
  // literal.
  EXPECT_EQ(JString::New(Bytes{0xED, 0x40}, u"Shift_JIS"), String(u'\0', 1) + u"@");
  // The range cuts a two-byte character in half, which throws instead of giving a replacement.
  EXPECT_THROW(JString::GetSJIS(Bytes{0x82, 0xA0}, 0, 1), IndexOutOfRangeException);
  EXPECT_EQ(JString::GetUnicode(0xED40), 0x7E8A);
  EXPECT_EQ(JString::GetUnicode(0xF040), 0);
  int assigned = 0;
  // Zero means unassigned. Counting over all codes catches an entry lost or added that the samples
  // above would miss.
  for (int code = 0; code <= 0xFFFF; ++code) assigned += JString::GetUnicode(code) != 0;
  EXPECT_EQ(assigned, 7914);
}

TEST(StringExTest, RangesAndCase) {
  EXPECT_EQ(StringEx::SubstringJ(u"abcdef", 2, 4), u"cd");
  EXPECT_THROW(StringEx::SubstringJ(u"abc", 2, 1), IndexOutOfRangeException);
  // The third argument is where the comparison starts. A prefix running past the end does not
  // match, but an empty one matches even at 10 in a text of length 3.
  EXPECT_TRUE(StringEx::StartsWith(u"abc", u"bc", 1));
  EXPECT_FALSE(StringEx::StartsWith(u"abc", u"bcd", 1));
  EXPECT_TRUE(StringEx::StartsWith(u"abc", u"", 10));
  // The search runs backwards from index 1, so it finds the a at 0 and not the one at 2.
  EXPECT_EQ(StringEx::LastIndexOf(u"abab", u'a', 1), 0);
  // Case mapping keeps the length: ß has no single capital and stays as it is.
  EXPECT_EQ(StringEx::ToUpperCase(u"éßｚ"), u"ÉßＺ");
  EXPECT_EQ(StringEx::ToLowerCase(u"Chip/ImageAtlas3.PNG"), u"chip/imageatlas3.png");
  EXPECT_EQ(StringEx::ToLowerCase(u"ÄB.png"), u"äb.png");
  // The four signs are the neighbours of A to Z and a to z in ASCII, so a range that is one too
  // wide would change them.
  EXPECT_EQ(StringEx::ToUpperCase(u"a-z@[`{"), u"A-Z@[`{");
  EXPECT_FALSE(StringEx::EqualsIgnoreCase(nullptr, u""));
}

TEST(StringExTest, NullIsRefusedByAllButEqualsIgnoreCase) {
  const String none;
  const std::function<void()> uses[] = {
      [&] { StringEx::Length(none); },        [&] { StringEx::CharAt(none, 0); },
      [&] { StringEx::IndexOf(none, u'a'); }, [&] { StringEx::LastIndexOf(none, u'a'); },
      [&] { StringEx::SubstringJ(none, 0); }, [&] { StringEx::ToLowerCase(none); },
  };
  for (size_t i = 0; i < std::size(uses); ++i) EXPECT_THROW(uses[i](), NullReferenceException) << i;
  EXPECT_TRUE(StringEx::EqualsIgnoreCase(none, none));
}

TEST(NumberTextTest, Integers) {
  EXPECT_EQ(JInteger::ParseInt(u" -2147483648\r\n"), INT32_MIN);
  // A second argument of 2 does not select binary: the digits are still read as decimal.
  EXPECT_EQ(JInteger::ParseInt(u"+10", 2), 10);
  // FF is 255, which wraps to -1 in a signed byte. 100 in hexadecimal, 256, no longer fits in
  // eight bits and overflows further below.
  EXPECT_EQ(JByte::ParseByte(u"FF", 16), -1);
  EXPECT_EQ(JLong::ParseLong(u"-9223372036854775808"), INT64_MIN);
  // Whitespace is accepted around a number but not inside it, and the full-width digit is refused
  // as well.
  for (const String& text : List<String>{u"", u"-", u"+-1", u"1 2", u"1.0", u"１"}) {
    EXPECT_THROW(JInteger::ParseInt(text), FormatException) << text;
  }
  EXPECT_THROW(JInteger::ParseInt(u"-1", 16), FormatException);
  EXPECT_THROW(JInteger::ParseInt(u"2147483648"), OverflowException);
  EXPECT_THROW(JByte::ParseByte(u"100", 16), OverflowException);
  EXPECT_THROW(JInteger::ParseInt(nullptr), ArgumentException);

  // The digits are hexadecimal here with 2 and below with 10, and a minus sign stands before the
  // magnitude.
  EXPECT_EQ(JInteger::ToString(-255, 2), u"-ff");
  EXPECT_EQ(JInteger::ToString(INT32_MIN, 10), u"-80000000");
  // The 32 bits are printed as unsigned: two bits give the leading 3 and thirty bits the ten
  // sevens.
  EXPECT_EQ(JInteger::ToOctalString(-1), u"37777777777");
  EXPECT_EQ(JInteger::ToBinaryString(-1), String(u'1', 32));
}

TEST(NumberTextTest, Reals) {
  // Commas may group the whole part, and the sign may follow the number. A comma after the point
  // or at the start is refused below.
  EXPECT_EQ(JDouble::ParseDouble(u" 1,234.5- "), -1234.5);
  EXPECT_EQ(JFloat::ParseFloat(u".5"), 0.5f);
  for (const String& text : List<String>{u"1e3", u".", u"", u"-1-", u"1.2.3", u"1.2,3", u",1"}) {
    EXPECT_THROW(JDouble::ParseDouble(text), FormatException) << text;
  }
  // Forty nines are close to 1e40, beyond the largest float of about 3.4e38.
  EXPECT_THROW(JFloat::ParseFloat(String(u'9', 40)), OverflowException);
}

TEST(BoxTest, EqualByClassAndValue) {
  const JFloat zero = 0.0f, minusZero = -0.0f, nan = JFloat::NaN;
  const JInteger wholeZero = 0;
  EXPECT_TRUE(zero.Equals(&minusZero));
  // The two zeros are equal, so they must share a hash code although their bits differ.
  EXPECT_EQ(zero.GetHashCode(), minusZero.GetHashCode());
  EXPECT_FALSE(nan.Equals(&nan));
  EXPECT_FALSE(zero.Equals(&wholeZero));
  EXPECT_EQ(JString::ValueOf(&wholeZero), u"0");
  // With the limits crossed, the first one wins: 5 is below 10, so 10 is returned without regard
  // to the 0.
  EXPECT_EQ(JMath::Clamp(5, 10, 0), 10);
}

TEST(JSystemTest, ArraycopyOverlapsWidensAndChecksFirst) {
  const Array<int> numbers{1, 2, 3, 4};
  // Source and target overlap. Copying upwards one by one would spread the first 1 over the whole
  // array, so the old values must survive the move. The next call covers the other direction.
  JSystem::Arraycopy(numbers, 0, numbers, 1, 3);
  EXPECT_TRUE(numbers.SequenceEqual({1, 1, 2, 3}));
  JSystem::Arraycopy(numbers, 1, numbers, 0, 3);
  EXPECT_TRUE(numbers.SequenceEqual({1, 2, 3, 3}));
  const Array<int64_t> wide(2);
  // Three elements do not fit into two. Nothing is copied before the refusal, which is why wide[0]
  // is still 0 at the end.
  EXPECT_THROW(JSystem::Arraycopy(numbers, 0, wide, 0, 3), ArgumentException);
  JSystem::Arraycopy(numbers, 1, wide, 1, 1);
  EXPECT_TRUE(wide.SequenceEqual({0, 2}));
}

TEST(UrlTest, EncodesWholeCodePoints) {
  // Capitals and digits are escaped too, while the hyphen, underscore, point and asterisk stay and
  // a space becomes a plus sign.
  EXPECT_EQ(URLEncoder::Encode(u"A-Z_0.9*~ あ"), u"%41-%5A_%30.%39*%7E+%E3%81%82");
  EXPECT_EQ(URLEncoder::Encode(u"😀"), u"%F0%9F%98%80");
  // A space after the percent sign counts as a leading zero, so "% 9" gives character 9, a tab.
  // The emoji that was never escaped passes through.
  EXPECT_EQ(URLDecoder::Decode(u"%61+😀%F0%9F%98%80%2B% 9"), u"a 😀😀+\t");
  EXPECT_THROW(URLDecoder::Decode(u"%zz"), FormatException);
  // An escape cut off by the end of the text throws another exception than one with bad digits.
  EXPECT_THROW(URLDecoder::Decode(u"a%4"), ArgumentOutOfRangeException);
}

TEST(RegexTest, MatchesReplacesAndSplitsByCodeUnit) {
  const Regex tag(u"<(co|si)(=([0-9]+))?>");
  const RegexMatch match = tag.Match(u"😀<co>");
  // Positions count UTF-16 code units, and the emoji takes two of them.
  EXPECT_EQ(match.Index(), 2);
  EXPECT_EQ(match.Group(1), u"co");
  // A group that took no part in the match gives an empty text, not null.
  EXPECT_EQ(match.Group(3), u"");
  EXPECT_FALSE(tag.Match(u"<co>", 1));
  // The braces keep the 0 from being read as part of the group number, $$ gives one dollar sign,
  // and $9 stays as written because there is no ninth group. For the first tag this yields si, 12,
  // 0, $ and $9.
  EXPECT_EQ(tag.Replace(u"a<si=12>b<co>", u"[$1${3}0$$$9]"), u"a[si120$$9]b[co0$$9]");
  EXPECT_EQ(Regex(u"x*").Replace(u"ab", u"-"), u"-a-b-");
  // The captured comma goes into the result while the optional space is lost, and the empty piece
  // after the last comma is kept.
  EXPECT_EQ(String::Join(u"|", Regex(u"(,) ?").Split(u"a, b,")), u"a|,|b|,|");
  EXPECT_TRUE(Regex(u"^[ -~]*$").IsMatch(u""));
  EXPECT_TRUE(Regex(Regex::Escape(u"a.(b"), true).IsMatch(u"A.(B"));
  EXPECT_THROW(Regex(u"("), ArgumentException);
}

}  // namespace
}  // namespace velmo
