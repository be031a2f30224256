/*
 * Turns translated texts, counts and amounts into what the screen shows, choosing by language and
 * by the currency setting. Numbers pass through Unit or Grouped for their commas. YEN then picks
 * the currency and the place of the sign, and MoneyDigits, MoneyChangeDigits and the dollar case
 * of TenThousandsYEN build on it, while PlainYEN stays clear of the setting. LF works apart from
 * these, trying smaller and smaller text formats until a text fits its width.
 */
#include "park/util/Format.h"

#include "framework/data/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Font.h"
#include "framework/text/Language.h"
#include "framework/text/TextFormat.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"

namespace merrow {

namespace {

constexpr int kDollars = 1;
constexpr int kYenPerDollar = 100;
constexpr String kBackslash = u"\\";
constexpr char16_t kMoneyMark = u'q';  // the letter of a number sheet's yen sign

// The whole code must match: "zh-CN" is not "zh", so a rule for both has to ask for both, as
// CommaMan does.
bool IsLanguage(const String& code) { return Language::GetLanguageCode() == code; }

// Groups of three digits, but for the rightmost.
String Grouped(int64_t value, int lastGroup) {
  StringBuilder text;
  text.Append(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Works from right to left, so an inserted comma does not move the places still to come. For
  // -123456 the first comma goes in at 4, and the next place, 1, is refused, which avoids
  // "-,123,456".
  for (int at = text.Length() - lastGroup; at > firstDigit; at -= 3) text.Insert(at, u",");
  return text.ToString();
}

// What stands between the first comma and the next.
String HorizontalPart(const String& format) {
  // "12,3,-2" gives "3". A format with no comma has no such part and gives an empty text.
  const Array<String> parts = format.Split(u',');
  return parts.Length() > 1 ? parts[1] : u"";
}

}  // namespace

bool Jp() { return Language::Japanese(); }
bool En() { return Language::English(); }
bool Zh() { return IsLanguage(u"zh"); }
bool Zh_CN() { return IsLanguage(u"zh-CN"); }
bool Korea() { return IsLanguage(u"ko"); }
bool TH() { return IsLanguage(u"th"); }
bool DE() { return IsLanguage(u"de"); }
bool FR() { return IsLanguage(u"fr"); }

String LT(const String& text) { return Language::TranslateText(text); }

String LT(const String& text, const String& arg) { return Replace(LT(text), arg); }

String LT(const String& text, const Array<String>& args) {
  StringBuilder joined;
  // A tab ends each argument, the last one too. An argument that contains a tab itself counts as
  // several.
  for (const String& arg : args) joined.Append(arg).Append(u'\t');
  return LT(text, joined.ToString());
}

String Replace(const String& text, const String& arg) { return StringUtil::Replace(text, arg); }

String Replace(const String& text, const String& oldStr, const String& newStr) {
  return StringUtil::Replace(text, oldStr, newStr);
}

const TextFormat* LF(const String& format) { return TextFormat::Create(format); }

const TextFormat* LF(const String& format, Graphics& g, const String& text, int width) {
  constexpr int kSmallestSize = 2;
  // A smaller text is lowered to stay in the middle of a line of this height.
  constexpr int kLineHeight = 13;
  if (Jp()) return nullptr;

  const Ref<Font> font = g.GetFont();
  const auto fits = [&](const TextFormat* lf) { return font->StringWidth(lf, text) <= width; };
  int size = font->usedSize_;
  String horizontal = u"";
  if (!format.IsNull()) {
    const TextFormat* given = LF(format);
    if (fits(given)) return given;
    // The given size has just failed to fit, so the search starts one below it.
    if (given->GetFont() != TextFormat::kNone) size = given->GetFont() - 1;
    horizontal = HorizontalPart(format);
  }

  const TextFormat* lf = nullptr;
  for (; size >= kSmallestSize; --size) {
    // Size 9 with no horizontal part gives "9,,+2", as (13 - 9) / 2 is 2.
    lf = LF(Concat(size, u",", horizontal, u",+", (kLineHeight - size) / 2));
    if (fits(lf)) break;
  }
  // If nothing fits, this is the format of the smallest size tried. It is null if the search
  // started below that size.
  return lf;
}

String Format(const String& str, int len, char16_t fill) { return StringUtil::FormatString(str, len, fill); }

String Format(int64_t value, int len, char16_t fill) { return Format(Concat(value), len, fill); }

String Unit(int64_t value, bool cs) { return cs ? Grouped(value, 3) : Concat(value); }

// Outside Japanese and Chinese the unit brings four more zeros, so the commas are set for the
// finished number: 12345 becomes "123,45", and with "0,000" after it reads 123,450,000.
String CommaMan(int64_t value) { return Jp() || Zh() || Zh_CN() ? Comma(value) : Grouped(value, 2); }

String UNI(const String& text, int64_t value, bool comma) {
  if (Jp()) return Unit(value, comma) + text;
  // A unit of ten thousands is restated in thousands, so 25 becomes "250k". Any other unit is
  // dropped.
  return text.Contains(LT(u"万")) ? Unit(value * 10, comma) + u"k" : Unit(value, comma);
}

String Numbered(const String& name, const String& number) {
  const bool spacesWords = !(Jp() || Zh() || TH());
  return spacesWords && !number.IsEmpty() ? Concat(name, u" ", number) : Concat(name, number);
}

namespace {

// Whole dollars, as a hundredth of the yen; but an amount under a dollar, which would read as none, shows its cents.
String DollarFigure(int64_t yen, bool comma) {
  // Division cuts towards zero, so 1234 yen gives 12, and -50 gives 0 and loses its sign. That is
  // why the cents below restore it: -50 reads "-0.50" and 5 reads "0.05".
  const int64_t dollars = yen / kYenPerDollar;
  if (dollars != 0 || yen == 0) return Unit(dollars, comma);
  const int64_t cents = yen < 0 ? -yen : yen;  // a yen is a cent
  const String sign = yen < 0 ? String(u"-") : String(u"");
  return Concat(sign, cents < 10 ? String(u"0.0") : String(u"0."), cents);
}

}  // namespace

bool ShowsDollars() {
  // Before the app or its system save exists, the answer is yen.
  const AppData* app = AppData::Instance();
  return app && app->sysSave_ && app->sysSave_->ints[SYSSAVEI_CURRENCY] == kDollars;
}

String YEN(const String& text, int64_t value, bool comma) {
  // Answered before the currency is looked at, so these amounts are never converted to dollars.
  if (text == LT(u"万円") || text == LT(u"万")) return Unit(value, comma) + u"G";

  const bool dollars = ShowsDollars();
  const String number = dollars ? DollarFigure(value, comma) : Unit(value, comma);
  if (text == LT(u"円")) return dollars ? u"$" + number : Jp() ? number + text : LT(u"<0>円", number);
  if (text == kBackslash) return Concat(dollars ? u'$' : Jp() ? u'\\' : u'¥', number);
  // A unit that matched none of the above just follows the figure, in either currency.
  return number + text;
}

String TenThousandsYEN(int64_t tenThousands, const String& unit) {
  constexpr int64_t kYenPerTenThousands = 10'000;
  // 3 stands for 30,000 yen and so shows as 300 dollars.
  if (ShowsDollars()) return YEN(tenThousands * kYenPerTenThousands);
  if (tenThousands == 0 && !Jp()) return YEN(0);
  return LT(unit, CommaMan(tenThousands));
}

String MoneyDigits(int64_t value) {
  const String figure = YEN(u"", value);
  if (ShowsDollars()) return Concat(u'$', figure);
  // The sign stands where the language's own money text puts it: after the figure in Japanese, before it in English.
  const bool signFirst = !LT(u"<0>円").StartsWith(u"<0>");
  return signFirst ? Concat(kMoneyMark, figure) : Concat(figure, kMoneyMark);
}

String MoneyChangeDigits(int64_t change) { return YEN(u"", change, false); }

String PlainYEN(const String& text, int64_t value, bool comma) {
  const String number = Unit(value, comma);
  return text == kBackslash ? text + number : number + text;
}

}  // namespace merrow
