#pragma once

#include "framework/base/NumberParser.h"

namespace velmo {

// The limits and the parsing (see NumberParser.h) of 64-bit numbers.
class JLong {
 public:
  static constexpr int64_t MAX_VALUE = INT64_MAX;
  static constexpr int64_t MIN_VALUE = INT64_MIN;

  JLong() = delete;

  static int64_t ParseLong(const String& s) { return ParseDecimal(s, MIN_VALUE, MAX_VALUE); }
};

}  // namespace velmo
