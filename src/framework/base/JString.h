#pragma once

#include <type_traits>

#include "framework/base/Array.h"
#include "framework/base/Ref.h"
#include "framework/base/String.h"

namespace velmo {

// Makes texts from bytes and values. An unknown encoding is an ArgumentException.
class JString {
 public:
  JString() = delete;

  static String New() { return u""; }
  static String New(const String& text) { return text.Substring(0); }
  // The whole-array forms skip a leading UTF-8 byte-order mark; the ranged forms and Shift_JIS do not.
  static String New(const Bytes& bytes, const String& enc = u"UTF-8");
  static String New(const Bytes& bytes, int off, int len, const String& enc = u"UTF-8");

  // An unassigned code becomes U+0000, and a lead byte at the very end throws.
  static String GetSJIS(const Bytes& bytes, int offset, int length);
  // The character of a Shift_JIS code, or 0.
  static char16_t GetUnicode(int code);

  template <class T>
  requires std::is_arithmetic_v<T>
  static String ValueOf(T value) { return Concat(value); }
  static String ValueOf(const Array<char16_t>& data) { return ValueOf(data, 0, data.Length()); }
  static String ValueOf(const Array<char16_t>& data, int offset, int count);
  // "null" for null.
  static String ValueOf(const Object* obj);
};

}  // namespace velmo
