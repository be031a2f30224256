#pragma once

#include "framework/base/Numeric.h"
#include "framework/base/String.h"

namespace velmo {

/// Fixed-width decimal text.
class Extensions {
 public:
  Extensions() = delete;

  /// The fraction, with the sign of `v`.
  static float GetDecimals(float v) { return v - static_cast<float>(ToLong(v)); }
  static double GetDecimals(double v) { return v - static_cast<double>(ToLong(v)); }
  /// The whole part padded to `figures` places, then `decimals` (at most 9) digits, cut off and not rounded.
  static String ToString(double v, int figures, int decimals);
};

}  // namespace velmo
