#pragma once

#include "framework/base/String.h"

namespace velmo {

// Reads percent-encoded query values. A "%" without two hexadecimal digits throws.
class URLDecoder {
 public:
  URLDecoder() = delete;

  static String Decode(const String& s, const String& enc = u"UTF-8");
};

}  // namespace velmo
