#pragma once

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace velmo {

// Text operations in the phone's manner. Only EqualsIgnoreCase accepts null.
class StringEx {
 public:
  StringEx() = delete;

  static int Length(const String& str) { return str.Length(); }
  static char16_t CharAt(const String& str, int index) { return str[index]; }
  // 2 where a surrogate pair begins, else 1.
  static int CodePointLength(const String& str, int index);
  static bool EqualsIgnoreCase(const String& str, const String& anotherString);
  // No byte-order mark is written. An unknown encoding is an ArgumentException.
  static Bytes GetBytes(const String& str, const String& enc = u"UTF-8");

  static int IndexOf(const String& str, int ch, int fromIndex = 0);
  static int LastIndexOf(const String& str, int ch) { return str.LastIndexOf(static_cast<char16_t>(ch)); }
  static int LastIndexOf(const String& str, int ch, int fromIndex);
  static bool StartsWith(const String& str, const String& prefix, int toffset = 0);

  // Takes an end, not a length.
  static String SubstringJ(const String& str, int beginIndex, int endIndex) { return str.Slice(beginIndex, endIndex); }
  static String SubstringJ(const String& str, int beginIndex) { return str.Substring(beginIndex); }

  // Unit by unit, so the length stays.
  static String ToLowerCase(const String& str);
  static String ToUpperCase(const String& str);
};

}  // namespace velmo
