#pragma once

#include "framework/base/BoxedReal.h"
#include "framework/base/NumberParser.h"

namespace velmo {

// A double as an object, and its parsing (see NumberParser.h).
class JDouble : public BoxedReal<double> {
 public:
  using BoxedReal::BoxedReal;
  double DoubleValue() const { return Value(); }

  static double ParseDouble(const String& s) { return ParseReal(s); }
  static JDouble ValueOf(const String& s) { return ParseDouble(s); }
};

}  // namespace velmo
