/*
 * Parses as double, then narrows; text such as 1e39 becomes infinite and throws OverflowException.
 */
#include "framework/base/JFloat.h"

#include "framework/base/Exception.h"

namespace velmo {

float JFloat::ParseFloat(const String& s) {
  const auto value = static_cast<float>(ParseReal(s));
  if (IsInfinite(value)) throw OverflowException(Concat(u"Out of range: ", s));
  return value;
}

}  // namespace velmo
