/*
 * Fills placeholders, splits text, resolves escapes, pads and widens strings, and loads lines from
 * streams. Split is the centre: placeholder arguments, integer lists and loaded files all go
 * through it with different switches. With escaping on, it first joins the pieces around protected
 * separators and then hands the finished part to Escape.
 */
#include "framework/data/StringUtil.h"

#include "framework/base/EngineUtil.h"
#include "framework/base/JInteger.h"
#include "framework/base/JString.h"
#include "framework/base/Regex.h"
#include "framework/data/JarInflater.h"
#include "framework/data/StreamUtil.h"
#include "framework/text/Language.h"

namespace velmo {
namespace {

// Cuts every unit up to U+0020 from both ends, control characters included. The full-width space
// U+3000 stays, and a text of blanks alone becomes empty.
String TrimControls(const String& text) {
  int begin = 0;
  int end = text.Length();
  while (begin < end && text[begin] <= u' ') ++begin;
  while (begin < end && text[end - 1] <= u' ') --end;
  return text.Slice(begin, end);
}

// Whether an odd number of backslashes stands between `start` and `position`, right before the latter.
bool IsEscaped(const String& text, int start, int position) {
  // Pairs of backslashes stand for literal ones, so only an odd run protects the separator: one
  // before a comma does, two do not. Stopping at `start` keeps the run inside the present piece.
  int first = position;
  while (first > start && text[first - 1] == u'\\') --first;
  return (position - first) % 2 == 1;
}

int Utf8Length(const String& text) { return text.IsEmpty() ? 0 : static_cast<int>(text.ToUtf8().size()); }

}  // namespace

String StringUtil::Replace(const String& value, const String& oldStr, const String& newStr) {
  if (value.IsNull() || oldStr.IsNullOrEmpty() || newStr.IsNull()) return value;
  return value.Replace(oldStr, newStr);
}

String StringUtil::Replace(const String& value, const String& args) {
  if (value.IsNull() || args.IsNullOrEmpty()) return value;
  const auto doubledHonorific = []() -> const Regex& {
    static const Regex pattern(u"(さん(</co>)?)さん");
    return pattern;
  };

  String filled = value;
  const Array<String> parts = Split(args, u"\t", false, false, false);
  for (int i = 0; i < parts.Length(); ++i) {
    const String newStr = Language::TranslateText(parts[i], false);
    // One that the writer doubled on purpose stays.
    const bool dropDoubled =
        SanSanRemove() && !doubledHonorific().IsMatch(filled) && !doubledHonorific().IsMatch(newStr);
    filled = Replace(filled, Concat(u'<', i, u'>'), newStr);
    if (dropDoubled) filled = doubledHonorific().Replace(filled, u"$1");
  }
  return filled;
}

Array<String> StringUtil::Split(const String& text, const String& sep, bool trim, bool excludeZeroLength, bool escape) {
  if (text.IsNullOrEmpty()) return Array<String>::Empty();
  // When the version check says no, a CR stays at the end of the part unless trimming removes it.
  const bool joinLineEnds = sep == u"\n" && EngineUtil::CheckEngineVersion(u"6000.0.0");
  const String source = joinLineEnds ? text.Replace(u"\r\n", u"\n") : text;

  List<String> parts;
  String carry = u"";  // What precedes the escaped separators of the present part.
  for (int start = 0;;) {
    const int found = sep.IsEmpty() ? -1 : source.IndexOf(sep, start);
    if (found >= 0 && escape && IsEscaped(source, start, found)) {
      // Drops the protecting backslash and keeps the separator. Splitting `a\,b,c` at a comma
      // carries "a,", then adds "b" to give "a,b", and ends with "c".
      carry = Concat(carry, source.Slice(start, found - 1), sep);
    } else {
      String part = source.Slice(start, found >= 0 ? found : source.Length());
      if (escape) part = Escape(std::exchange(carry, u"") + part);
      if (trim) part = TrimControls(part);
      // Tested after trimming, so a part of blanks counts as empty when both switches are on.
      if (!excludeZeroLength || !part.IsEmpty()) parts.Add(std::move(part));
    }
    if (found < 0) return parts.ToArray();
    start = found + sep.Length();
  }
}

Array<int> StringUtil::SplitIntegers(const String& src, const String& sep) {
  List<int> numbers;
  // The `true` is zeroSkip of the three-argument Split, which always trims: "1, ,2" gives 1 and 2.
  for (const String& part : Split(src, sep, true)) numbers.Add(JInteger::ParseInt(part));
  return numbers.ToArray();
}

String StringUtil::Escape(const String& text) {
  if (!text.Contains(u'\\')) return text;
  StringBuilder resolved;
  // One pass, so an escaped backslash followed by n yields a backslash and an n, not a line end. A
  // lone backslash at the end is dropped.
  for (int i = 0; i < text.Length(); ++i) {
    if (text[i] != u'\\') {
      resolved.Append(text[i]);
    } else if (++i < text.Length()) {
      if (text[i] == u't') resolved.Append(u'\t');
      if (text[i] == u'n') resolved.Append(u'\n');
      if (text[i] == u'\\') resolved.Append(u'\\');
    }
  }
  return resolved.ToString();
}

String StringUtil::FormatString(const String& value, int len, char16_t padding, bool left) {
  const int length = Utf8Length(value);
  if (length >= len) return value;
  const int step = Utf8Length(String(padding, 1));
  // Rounds up to whole padding characters, so the result can exceed `len`. "7" to 3 with '0' takes
  // 2 and gives "007"; "ab" to 6 with a three-byte character takes (6 - 2 + 2) / 3 = 2 and ends at
  // 8 bytes.
  const String pad(padding, (len - length + step - 1) / step);
  return left ? value + pad : pad + value;
}

String StringUtil::ToWideString(const String& text) {
  // The two ranges run in parallel, 0xFEE0 apart: 'A' (0x41) becomes U+FF21.
  constexpr char16_t kToFullWidth = u'！' - u'!';
  StringBuilder wide;
  for (const char16_t unit : text) {
    wide.Append(unit >= u'!' && unit <= u'~' ? static_cast<char16_t>(unit + kToFullWidth) : unit);
  }
  return wide.ToString();
}

String StringUtil::WithoutExtension(const String& name) {
  const int dot = name.LastIndexOf(u'.');
  return dot < 0 ? name : name.Substring(0, dot);
}

Array<String> StringUtil::LoadStringArray(const JarInflater& jar, const String& fileName, bool zeroSkip) {
  const Ref<InputStream> stream = jar.GetInputStream(fileName);
  // A null array marks the missing entry, while an entry with empty text gives an empty array.
  return stream ? LoadStringArray(*stream, zeroSkip) : nullptr;
}

Array<String> StringUtil::LoadStringArray(InputStream& stream, bool zeroSkip) {
  return Split(JString::New(StreamUtil::Read(stream)), u"\n", false, zeroSkip, false);
}

}  // namespace velmo
