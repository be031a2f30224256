/*
 * Text helpers: filling placeholders, splitting and lowering capitals, and turning floats into
 * attribute text. FormatNumber reads the format and reduces it to a least and a most number of
 * decimals, which ToFixed then applies. Bad placeholders and unknown number formats throw
 * FormatException.
 */
#include "park/util/TextExtensions.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "framework/base/JInteger.h"
#include "framework/base/Log.h"
#include "framework/base/StringEx.h"

namespace merrow {

namespace {

// A unit counts as upper case when lowering changes it, so digits and signs do not.
bool IsUpperCase(char16_t unit) { return StringEx::ToLowerCase(String(unit, 1))[0] != unit; }

// With at most `most` decimals, of which trailing zeros beyond the first `least` are dropped.
String ToFixed(float value, int least, int most) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(most) << value;
  std::string text = out.str();
  // Counts the decimals left, so it never eats zeros of the whole part. With least 0 and most 2,
  // 1.50 becomes "1.5" and 2.00 becomes "2.", whose point is dropped next.
  for (int decimals = most; decimals > least && text.ends_with('0'); --decimals) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
  return String::FromUtf8(text);
}

String FormatNumber(float value, const String& format) {
  if (format.IsNullOrEmpty()) return Concat(value);
  if (format[0] == u'F' || format[0] == u'f') {
    constexpr int kUsualDecimals = 2;
    // "F3" gives exactly three decimals and a bare "F" two.
    const int decimals = format.Length() > 1 ? JInteger::ParseInt(format.Substring(1)) : kUsualDecimals;
    return ToFixed(value, decimals, decimals);
  }
  if (format.View().find_first_not_of(u"0#.") != std::u16string_view::npos) {
    throw FormatException(Concat(u"Unknown number format: ", format));
  }
  const int point = format.IndexOf(u'.');
  const String places = point < 0 ? u"" : format.Substring(point + 1);
  // The last "0" after the point sets how many decimals are kept, the full length how many are
  // allowed. "0.0#" gives 1 and 2, so 2 becomes "2.0" and 1.25 stays "1.25". Digits before the
  // point have no effect.
  return ToFixed(value, places.LastIndexOf(u'0') + 1, places.Length());
}

}  // namespace

String StringExtension::FormatWith(const String& format, const Array<String>& args) {
  StringBuilder text;
  for (int i = 0; i < format.Length(); ++i) {
    const char16_t unit = format[i];
    if (unit != u'{' && unit != u'}') {
      text.Append(unit);
    } else if (i + 1 < format.Length() && format[i + 1] == unit) {
      // The increment skips the second brace, so "{{0}}" comes out as "{0}" and is not taken for a
      // placeholder.
      text.Append(format[++i]);
    } else {
      // A single "}" and a "{" that is never closed both end up as -1, and so throw below.
      const int close = unit == u'{' ? format.IndexOf(u'}', i) : -1;
      const int number = close < 0 ? -1 : Parse(format.Slice(i + 1, close));
      if (number < 0 || number >= args.Length()) throw FormatException(Concat(u"Bad placeholder in: ", format));
      text.Append(args[number]);
      // Moves to the closing brace, which the loop then steps over. The inserted argument is not
      // scanned, so braces inside it stay as they are.
      i = close;
    }
  }
  return text.ToString();
}

int StringExtension::Parse(const String& source) { return JInteger::ParseInt(source); }

void StringExtension::Println(const String& source) { Log::Println(source); }

String StringExtension::SeparateUpperCase(const String& source) {
  StringBuilder text;
  // Goes in ahead of the loop so that a leading capital gets no space: "AbcDef" becomes "Abc Def".
  text.Append(source[0]);
  for (const char16_t unit : source.View().substr(1)) {
    if (IsUpperCase(unit)) text.Append(u' ');
    text.Append(unit);
  }
  return text.ToString();
}

String StringExtension::HeadToLowerCase(const String& source) {
  // Hands null back as null, and keeps Substring from being asked for a first character that isn't
  // there.
  if (source.IsNullOrEmpty()) return source;
  return StringEx::ToLowerCase(source.Substring(0, 1)) + source.Substring(1);
}

void XmlElementExtension::SetAttribute(XmlElement& source, const String& name, float value, const String& format) {
  source.attributes.Set(name, FormatNumber(value, format));
}

}  // namespace merrow
