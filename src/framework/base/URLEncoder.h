#pragma once

#include "framework/base/String.h"

namespace velmo {

// Percent-encodes query values. A space becomes "+", and only "*-._" stay as they are: letters and digits do not.
class URLEncoder {
 public:
  URLEncoder() = delete;

  static String Encode(const String& s, const String& enc = u"UTF-8");
};

}  // namespace velmo
