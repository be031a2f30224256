#pragma once

#include "framework/base/JObject.h"
#include "framework/base/NumberParser.h"

namespace velmo {

// A signed 8-bit number as an object, and its parsing (see NumberParser.h).
class JByte : public Boxed<int8_t> {
 public:
  static constexpr int8_t MAX_VALUE = INT8_MAX;
  static constexpr int8_t MIN_VALUE = INT8_MIN;

  using Boxed::Boxed;
  operator int8_t() const { return Value(); }
  int8_t ByteValue() const { return Value(); }

  static int8_t ParseByte(const String& s, int radix = 10) { return ParseInteger<int8_t>(s, radix); }
};

}  // namespace velmo
