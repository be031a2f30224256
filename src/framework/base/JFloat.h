#pragma once

#include "framework/base/BoxedReal.h"
#include "framework/base/NumberParser.h"

namespace velmo {

// A float as an object, and its parsing (see NumberParser.h).
class JFloat : public BoxedReal<float> {
 public:
  using BoxedReal::BoxedReal;
  float FloatValue() const { return Value(); }

  static float ParseFloat(const String& s);
  static JFloat ValueOf(const String& s) { return ParseFloat(s); }
};

}  // namespace velmo
