#pragma once

#include <optional>
#include <string_view>

#include "framework/base/String.h"

// Small readers of markup and numbers, shared by translation and layout.
namespace velmo::markup {

struct Aligned {
  String tag;  // empty when the text starts with none
  String rest;
};

// Sets a leading "<po=...>" aside.
Aligned SplitAlignment(const String& text);
// Both kinds of line end as "<br>".
String BreaksAsTags(const String& text);

// Removes every "<name>" or "<name=value>" that `matches` accepts. It gets the text between the brackets.
String RemoveTags(const String& text, bool (*matches)(std::u16string_view inside));

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr bool IsLower(char16_t c) { return c >= u'a' && c <= u'z'; }
constexpr bool IsUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
constexpr bool IsLetter(char16_t c) { return IsLower(c) || IsUpper(c); }

// Blanks and a sign are allowed in a decimal number; a hexadecimal one is digits alone.
std::optional<int> TryParseDecimal(const String& text);
std::optional<int> TryParseHex(const String& text);

// The text without the given characters at either end.
String TrimAny(const String& text, std::u16string_view characters);

template <class Predicate>
String Keep(const String& text, Predicate keeps) {
  StringBuilder kept;
  for (const char16_t c : text) {
    if (keeps(c)) kept.Append(c);
  }
  return kept.ToString();
}

}  // namespace velmo::markup
