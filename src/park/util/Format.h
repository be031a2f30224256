#pragma once

#include <concepts>

#include "park/util/Merrow.h"

namespace velmo {
class Graphics;
class TextFormat;
}  // namespace velmo

// Texts, numbers and money as the player reads them.
namespace merrow {

// The language in force

bool Jp();
bool En();
bool Zh();
bool Zh_CN();
bool Korea();
bool TH();
bool DE();
bool FR();

// Translation

String LT(const String& text);
// Translates, then fills "<0>", "<1>", ... with the arguments, each translated too: `LT(u"<0>が<1>個", name, count)`.
// One text may hold several arguments, separated by tabs.
String LT(const String& text, const String& arg);
String LT(const String& text, const Array<String>& args);
template <std::integral Number>
String LT(const String& text, Number arg) {
  return LT(text, Concat(arg));
}
template <class... Args>
requires(sizeof...(Args) > 1) String LT(const String& text, const Args&... args) {
  return LT(text, Array<String>{Concat(args)...});
}

// Fills the placeholders without translating the text.
String Replace(const String& text, const String& arg);
String Replace(const String& text, const String& oldStr, const String& newStr);

// How a text is adjusted outside Japanese, such as ",,-2". Each call overwrites the last one's answer.
const TextFormat* LF(const String& format);
// A format, based on the given one if any, under which the text fits the width. Null means "as it is".
const TextFormat* LF(const String& format, Graphics& g, const String& text, int width);

// Numbers

// Pads in front, to `len` bytes of UTF-8.
String Format(const String& str, int len, char16_t fill = u' ');
String Format(int64_t value, int len, char16_t fill = u' ');

// With `cs`, thousands are separated by commas.
String Unit(int64_t value, bool cs);
inline String Comma(int64_t value) { return Unit(value, true); }
// For an amount in ten thousands that is followed by a unit ending in "0,000".
String CommaMan(int64_t value);
// A count with its unit, which only Japanese shows.
String UNI(const String& text, int64_t value, bool comma = true);
// A name followed by the number that tells its pieces apart ("Bench 2"), spaced in the languages that space words.
String Numbered(const String& name, const String& number);

// Money

// Whether the player's currency setting asks for dollars, a hundredth of the yen.
bool ShowsDollars();
// In the player's language and currency. `text` is the unit, already translated.
String YEN(const String& text, int64_t value, bool comma = true);
inline String YEN(int64_t value, const String& text, bool comma = true) { return YEN(text, value, comma); }
// A template, so that a text literal is never taken for the flag.
template <std::same_as<bool> Bool = bool>
String YEN(int64_t value, Bool comma = true) {
  return YEN(LT(u"円"), value, comma);
}

// An amount counted in ten thousands of yen, such as a park's sales in a ranking: `unit` (a translated "<0>万円" or a
// table's own) filled with the figure, and 0 as plain money outside Japanese. In dollars, the whole amount.
String TenThousandsYEN(int64_t tenThousands, const String& unit);

// An amount as a number sheet writes it: the figure of `YEN` with the sheet's money mark where the language's money
// text puts its sign (after it in Japanese, before it in English), or in dollars the dollar sign before it.
String MoneyDigits(int64_t value);
// The change of an amount, as the plus and minus marks beside a number sheet write it: the bare figure, ungrouped.
String MoneyChangeDigits(int64_t change);

// The park's own money text, which ignores the currency setting: the number and its unit, or the sign "\" in front.
String PlainYEN(const String& text, int64_t value, bool comma = true);
inline String PlainYEN(int64_t value, bool comma = true) { return PlainYEN(LT(u"円"), value, comma); }

}  // namespace merrow
