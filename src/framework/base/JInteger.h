#pragma once

#include <optional>

#include "framework/base/JObject.h"
#include "framework/base/NumberParser.h"

namespace velmo {

// An int as an object, and its parsing (see NumberParser.h) and texts.
class JInteger : public Boxed<int> {
 public:
  static constexpr int MAX_VALUE = INT32_MAX;
  static constexpr int MIN_VALUE = INT32_MIN;

  using Boxed::Boxed;
  operator int() const { return Value(); }
  int IntValue() const { return Value(); }

  static int ParseInt(const String& s, int radix = 10) { return ParseInteger<int>(s, radix); }
  static JInteger ValueOf(const String& s, int radix = 10) { return ParseInt(s, radix); }
  // Nothing where ParseInt would throw.
  static std::optional<int> TryParseInt(const String& s);

  using Boxed::ToString;
  static String ToString(int i) { return Concat(i); }
  // A sign and lower-case hexadecimal, whatever the radix.
  static String ToString(int i, int radix);
  // A negative value is written as its two's-complement pattern.
  static String ToBinaryString(int i);
  static String ToOctalString(int i);
  static String ToHexString(int i);
};

}  // namespace velmo
