#pragma once

#include "framework/base/JObject.h"
#include "framework/base/NumberParser.h"

namespace velmo {

// A signed 16-bit number as an object, and its parsing (see NumberParser.h).
class JShort : public Boxed<int16_t> {
 public:
  static constexpr int16_t MAX_VALUE = INT16_MAX;
  static constexpr int16_t MIN_VALUE = INT16_MIN;

  using Boxed::Boxed;
  operator int16_t() const { return Value(); }
  int16_t ShortValue() const { return Value(); }

  static int16_t ParseShort(const String& s, int radix = 10) { return ParseInteger<int16_t>(s, radix); }
};

}  // namespace velmo
