#pragma once

#include "framework/base/String.h"

namespace velmo {

/// Standard Base64, padded and without line breaks.
class Base64 {
 public:
  Base64() = delete;

  static String Encode(const Bytes& bytes);
  /// Of the text's UTF-8.
  static String Encode(const String& str);
  /// Null for anything that is not Base64. Blanks and line breaks are skipped.
  static Bytes Decode(const String& str);
  static Bytes Decode(const Bytes& bytes);
};

}  // namespace velmo
