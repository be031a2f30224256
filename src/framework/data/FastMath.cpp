/*
 * Computes angles in double precision, taking and giving degrees as floats, and converts floats to
 * fixed point.
 */
#include "framework/data/FastMath.h"

#include "framework/base/Numeric.h"
#include "framework/base/String.h"
#include "framework/base/VelmoException.h"

namespace velmo {

float FastMath::Tan(float degrees) {
  return std::isfinite(degrees) ? static_cast<float>(std::tan(ToRadians(degrees))) : 0;
}

float FastMath::Asin(float a) {
  // NaN fails both comparisons, hence the separate test after this one.
  if (a < -1 || a > 1) throw ArithmeticException(Concat(u"asin OutOfRange:", a, u" / [-1, 1]"));
  if (std::isnan(a)) throw ArgumentException();
  return ToDegrees(std::asin(double{a}));
}

float FastMath::Acos(float a) { return ToDegrees(std::acos(double{a})); }

float FastMath::Atan(float a) { return ToDegrees(std::atan(double{a})); }

float FastMath::Atan2(float x, float y) {
  const float degrees = ToDegrees(std::atan2(double{y}, double{x}));
  // Opposite directions share one slope: (1, -1) gives -45 and becomes 135.
  return y < 0 ? degrees + 180 : degrees;
}

int FastMath::FloatToInnerInt(float v) {
  // NaN would slip past the range test below.
  if (std::isnan(v)) return 0;
  const float scaled = v * kInnerOne;
  if (Abs(scaled) > 0x1p31f) throw ArgumentException();
  return ToInt(scaled);
}

}  // namespace velmo
