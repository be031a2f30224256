/*
 * Reads and rewrites small pieces of markup and parses numbers. The functions share no state: the
 * text helpers answer a string, and the parsers answer nullopt unless the whole input is a number
 * in range, so a caller can tell bad input from 0.
 */
#include "framework/text/Markup.h"

#include <cstdint>

namespace velmo::markup {

Aligned SplitAlignment(const String& text) {
  // An opening without its '>' gives -1 + 1 = 0 and so counts as plain text.
  const int end = text.StartsWith(u"<po=") ? text.IndexOf(u'>') + 1 : 0;
  if (end == 0) return {u"", text};
  return {text.Substring(0, end), text.Substring(end)};
}

String BreaksAsTags(const String& text) {
  return text.Contains(u'\n') ? text.Replace(u"\r\n", u"<br>").Replace(u"\n", u"<br>") : text;
}

String RemoveTags(const String& text, bool (*matches)(std::u16string_view inside)) {
  if (text.IsNull() || !text.Contains(u'<')) return text;
  const std::u16string_view units = text.View();
  StringBuilder kept;
  for (size_t i = 0; i < units.size(); ++i) {
    // A bracket that is not accepted is kept as one character and the search goes on right behind
    // it, so in "a<b<br>" the inner tag is still found.
    const size_t close = units[i] == u'<' ? units.find(u'>', i) : units.npos;
    if (close != units.npos && matches(units.substr(i + 1, close - i - 1))) {
      i = close;
    } else {
      kept.Append(units[i]);
    }
  }
  return kept.ToString();
}

std::optional<int> TryParseDecimal(const String& text) {
  const String trimmed = text.Trim();
  std::u16string_view digits = trimmed.View();
  const bool negative = digits.starts_with(u'-');
  if (negative || digits.starts_with(u'+')) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;

  // The negative side reaches one further: "-2147483648" is read, "2147483648" is not.
  const int64_t limit = negative ? -int64_t{INT32_MIN} : INT32_MAX;
  int64_t value = 0;
  for (const char16_t c : digits) {
    value = value * 10 + (c - u'0');
    // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
    if (!IsDigit(c) || value > limit) return std::nullopt;
  }
  return static_cast<int>(negative ? -value : value);
}

std::optional<int> TryParseHex(const String& text) {
  constexpr std::u16string_view kDigits = u"0123456789abcdef";
  if (text.IsEmpty()) return std::nullopt;
  uint64_t value = 0;
  for (const char16_t c : text.ToLowerAscii()) {
    const size_t digit = kDigits.find(c);
    value = value * 16 + digit;
    if (digit == kDigits.npos || value > UINT32_MAX) return std::nullopt;
  }
  // Eight digits fill all 32 bits, so "ffffffff" becomes -1.
  return static_cast<int>(value);
}

String TrimAny(const String& text, std::u16string_view characters) {
  const std::u16string_view units = text.View();
  const size_t first = units.find_first_not_of(characters);
  if (first == units.npos) return u"";
  return text.Slice(static_cast<int>(first), static_cast<int>(units.find_last_not_of(characters)) + 1);
}

}  // namespace velmo::markup
