#pragma once

#include "framework/base/String.h"

namespace velmo {

// Several texts as one, the way the plug-in answers: `"a",,"b\,c"` holds a, null and b,c.
class ListText {
 public:
  ListText() = delete;

  // Null gives null, both ways.
  static String GetString(const Array<String>& texts);
  static Array<String> GetStrArray(const String& text);

  // One item. Null is the empty text, and anything else is in quotes.
  static String Escape(const String& text);
  static String Unescape(const String& item);
  // The items as they stand; an escaped separator does not split.
  static Array<String> Split(const String& text, char16_t separator);
};

}  // namespace velmo
